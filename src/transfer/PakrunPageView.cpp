#include "app/Clock.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "controls/buttons/RectTextButton.h"
#include "transfer/PakrunBackupRun.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunPageView.h"
#include "transfer/PakrunSettings.h"
#include "transfer/PakrunSkinWidgets.h"
#include "transfer/PakrunState.h"
#include "transfer/pkDevice.h"
#include "transfer/ToolTrace.h"

namespace transfer
{
namespace
{
void SetLabelText(juce::Label* label, const juce::String& text)
{
    if (label != nullptr && label->getText() != text)
        label->setText(text, juce::dontSendNotification);
}

void SetEnabled(juce::Component* component, bool enabled)
{
    if (component != nullptr && component->isEnabled() != enabled)
        component->setEnabled(enabled);
}

void SetVisible(juce::Component* component, bool visible)
{
    if (component != nullptr && component->isVisible() != visible)
        component->setVisible(visible);
}
}

PakrunPageView::PakrunPageView(const PakrunDialog& window, const PakrunLinks& links, PakrunState& state,
                               PakrunSkinWidgets& widgets, const PakrunBackupRun& backup,
                               const PakrunSettings& settings, ToolTrace& trace,
                               const juce::Array<DeviceModelEntry>& models)
    : m_window(window), m_links(links), m_state(state), m_widgets(widgets), m_backup(backup), m_settings(settings),
      m_trace(trace), m_models(models)
{
}

juce::uint32 PakrunPageView::NowMs() const
{
    return static_cast<juce::uint32>(m_links.clock->NowMs());
}

void PakrunPageView::BlinkEyes()
{
    auto* eyes = m_widgets.Find("svgBotEyes");
    if (eyes == nullptr)
        return;
    const auto now = NowMs();
    if (!eyes->isVisible())
    {
        if (now - m_eyesHiddenAt < kBlinkMs)
            return;
        // Both flags are taken, so traffic in either direction counts once.
        const bool received = m_links.engine->TakeReceivedActivity();
        const bool sent = m_links.engine->TakeSentActivity();
        if (received || sent)
        {
            eyes->setVisible(true);
            m_eyesShownAt = now;
            m_trace.EyesShown();
        }
    }
    else if (now - m_eyesShownAt >= kBlinkMs)
    {
        eyes->setVisible(false);
        m_eyesHiddenAt = now;
    }
}

void PakrunPageView::RefreshWidgets(bool inputOpen, bool outputOpen)
{
    auto* engine = m_links.engine;
    const bool busy = m_state.transferRunning;
    const bool modelChosen = m_state.deviceEntry.model != DeviceModelEntry::kNoModel;
    if (auto* tab = m_widgets.Get<juce::Button>("btnTabSend"))
        tab->setToggleState(m_state.sendMode, juce::dontSendNotification);
    if (auto* tab = m_widgets.Get<juce::Button>("btnTabRecv"))
        tab->setToggleState(!m_state.sendMode, juce::dontSendNotification);
    SetLabelText(m_widgets.Get<juce::Label>("labelModeDescription"),
                 m_state.sendMode ? "Send files from your computer." : "Receive files on your computer.");
    SetLabelText(m_widgets.Get<juce::Label>("labelDescription2"),
                 m_state.sendMode ? "CHOOSE A FILE TO SEND" : "CHOOSE WHERE TO SAVE FILES");
    SetLabelText(m_widgets.Get<juce::Label>("labelDescription3"), m_state.sendMode ? "SEND THE FILE" : "RECEIVE FILES");

    const bool backingUp = m_backup.IsBackupBusy();
    const bool panelShown = m_window.IsBackupPanelShown();
    SetEnabled(m_widgets.Find("btnTabSend"), !busy && !backingUp && !panelShown);
    SetEnabled(m_widgets.Find("btnTabRecv"),
               !busy && !backingUp && m_state.device != nullptr && m_state.device->GetBackupPanel() != nullptr);
    SetEnabled(m_widgets.Find("ddDevice"), !busy && !backingUp && !panelShown && !m_models.isEmpty());
    // The list names the chosen device, also on a device button the skin built after the choice.
    if (auto* device = m_widgets.Get<RectTextButton>("ddDevice"))
    {
        const juce::String text = m_state.device != nullptr ? m_state.deviceEntry.name : juce::String("Select Device");
        if (device->ShownText() != text)
            device->SetText(text);
    }
    const auto refreshPort = [&](const char* name, const char* prompt, bool needed, bool open, bool input) {
        auto* dropdown = m_widgets.Get<RectTextButton>(name);
        if (dropdown == nullptr)
            return;
        juce::String text = prompt;
        if (m_state.device != nullptr && !needed)
            text = "Port is not needed";
        else if (m_state.device != nullptr && open)
            input ? engine->GetInputPortName(true, text) : engine->GetOutputPortName(true, text);
        if (dropdown->ShownText() != text)
            dropdown->SetText(text);
        SetEnabled(dropdown, m_state.device != nullptr && needed && m_state.managePorts && modelChosen && !busy);
        dropdown->setAlpha(dropdown->isEnabled() ? 1.0f : m_widgets.GetDisabledDropdownAlpha());
    };
    const bool needsInput = m_state.device != nullptr && m_state.device->NeedsInputPort();
    const bool needsOutput = m_state.device != nullptr && m_state.device->NeedsOutputPort();
    refreshPort("ddInput", "Select an Input Port", needsInput, inputOpen, true);
    refreshPort("ddOutput", "Select an Output Port", needsOutput, outputOpen, false);

    SetVisible(m_widgets.Find("checkConnected"), modelChosen);
    SetVisible(m_widgets.Find("checkInput"), m_state.device != nullptr && needsInput && inputOpen);
    SetVisible(m_widgets.Find("checkOutput"), m_state.device != nullptr && needsOutput && outputOpen);
    RefreshConnectionLine(inputOpen, outputOpen);
    // A model whose interface needs time between messages offers the MIDI buffer delay.
    const bool delayShown = m_state.device != nullptr && m_state.sendMode && outputOpen && !panelShown
                            && m_state.deviceEntry.usesBufferDelay != 0;
    for (const char* name : { "sliderBufDelay", "labelBufDelay", "labelBufDelayValue" })
        SetVisible(m_widgets.Find(name), delayShown);
    SetEnabled(m_widgets.Find("sliderBufDelay"), outputOpen && !busy);

    if (auto* directory = m_widgets.Get<juce::TextEditor>("editorDirectory"))
    {
        const auto text = m_state.sendMode ? m_state.sendName : m_settings.ReadFolder(false);
        if (directory->getText() != text)
            directory->setText(text, false);
    }
    const bool hasSendData = m_state.sendMode && !m_state.sendData.isEmpty();
    const bool canReceive = !m_state.sendMode && m_state.identified && !backingUp && !panelShown
                            && m_window.GetReceiveFolder() != juce::File();
    SetEnabled(m_widgets.Find("btnBrowse"), !busy && !backingUp && (m_state.sendMode ? outputOpen : !panelShown));
    SetEnabled(m_widgets.Find("btnShowFile"), m_settings.ReadFolder(m_state.sendMode).isNotEmpty());
    SetEnabled(m_widgets.Find("btnBegin"), m_state.sendMode ? hasSendData && !busy : canReceive);
    SetEnabled(m_widgets.Find("btnCancel"), m_state.sendMode ? busy && m_state.sendKind != pkDevice::FT_PRESET
                                                                   && m_state.sendKind != pkDevice::FT_CAB
                                                             : backingUp && !m_backup.IsCancelRequested());
    SetEnabled(m_widgets.Find("progressBar"), busy || backingUp);
    if (auto* link = m_widgets.Find("btnCopyright"))
    {
        const bool enabled = !busy;
        if (link->isEnabled() != enabled)
        {
            link->setEnabled(enabled);
            m_widgets.RepaintFooter();
        }
    }
}

void PakrunPageView::RefreshConnectionLine(bool inputOpen, bool outputOpen)
{
    auto* label = m_widgets.Get<juce::Label>("labelConnected");
    if (label == nullptr)
        return;
    juce::String text;
    auto colour = m_widgets.GetConnectedColour();
    bool visible = false;
    if (m_state.device != nullptr)
    {
        const bool portMissing =
            (m_state.device->NeedsInputPort() && !inputOpen) || (m_state.device->NeedsOutputPort() && !outputOpen);
        if (m_state.device->SupportsVersionQuery() && m_state.identified && !portMissing)
            text = juce::String::fromUTF8("Connected \xe2\x80\x94 Firmware ") + m_state.firmwareText;
        else if (!m_state.device->SupportsVersionQuery() && !portMissing)
            text = "Ready";
        else
        {
            text = "Check ports.";
            colour = m_widgets.GetAlertColour();
        }
        visible = true;
    }
    SetLabelText(label, text);
    m_trace.ConnectionLine(text);
    if (label->findColour(juce::Label::textColourId) != colour)
    {
        label->setColour(juce::Label::textColourId, colour);
        label->repaint();
    }
    SetVisible(label, visible);
}

void PakrunPageView::RefreshProgress()
{
    juce::String text;
    bool percent = true;
    if (m_state.sendMode)
    {
        if (m_state.transferRunning)
        {
            text = "Transferring SysEx...";
            m_state.progress = m_links.engine->GetMultiMsgSender().GetProgress();
            if (m_state.progress > 0.0 && !m_progressAnnounced)
            {
                m_progressAnnounced = true;
                m_trace.Announce("progress");
            }
        }
        else if (m_state.rebootWait)
        {
            text = juce::String::fromUTF8("Please wait \xe2\x80\x94 the ")
                   + pkDevice::GetShortModelName(m_state.deviceEntry.model, m_state.deviceEntry.name)
                   + juce::String::fromUTF8(" is programming the new firmware\xe2\x80\xa6");
            m_state.progress = 1.0;
            percent = false;
        }
        else
        {
            m_state.progress = 0.0;
        }
    }
    else
    {
        const auto* begin = m_widgets.Find("btnBegin");
        if (m_backup.IsBackupBusy())
        {
            text = m_backup.GetBackupRequestText() + m_backup.GetReplyCountText();
            m_state.progress = m_backup.GetProgress();
        }
        else
        {
            text = (begin != nullptr && begin->isEnabled() && begin->isShowing())
                       ? "Ready to receive. Click Begin to continue."
                       : "";
            m_state.progress = 0.0;
        }
    }
    if (auto* bar = m_widgets.Get<juce::ProgressBar>("progressBar"))
        if (m_progressShowsPercent != (percent ? 1 : 0))
        {
            m_progressShowsPercent = percent ? 1 : 0;
            bar->setPercentageDisplay(percent);
            bar->repaint();
        }
    auto* label = m_widgets.Get<juce::Label>("labelProgress");
    SetLabelText(label, text);
    SetVisible(label, text.isNotEmpty());
}

}
