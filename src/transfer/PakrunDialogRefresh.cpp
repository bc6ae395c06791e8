#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/pkDevice.h"
#include "transfer/pkLinkButton.h"
#include "transfer/pkUpdateNotice.h"

namespace transfer
{
void PakrunDialog::SetLabelText(juce::Label* label, const juce::String& text)
{
    if (label != nullptr && label->getText() != text)
        label->setText(text, juce::dontSendNotification);
}

void PakrunDialog::SetEnabled(juce::Component* component, bool enabled)
{
    if (component != nullptr && component->isEnabled() != enabled)
        component->setEnabled(enabled);
}

void PakrunDialog::SetVisible(juce::Component* component, bool visible)
{
    if (component != nullptr && component->isVisible() != visible)
        component->setVisible(visible);
}

bool PakrunDialog::AreEyesShown() const
{
    const auto* eyes = FindWidget("svgBotEyes");
    return eyes != nullptr && eyes->isVisible();
}

void PakrunDialog::BlinkEyes()
{
    auto* eyes = FindWidget("svgBotEyes");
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

void PakrunDialog::RefreshWidgets(bool inputOpen, bool outputOpen)
{
    auto* engine = m_links.engine;
    const bool busy = m_transferRunning;
    const bool modelChosen = m_deviceEntry.model != DeviceModelEntry::kNoModel;
    if (auto* tab = Widget<juce::Button>("btnTabSend"))
        tab->setToggleState(m_sendMode, juce::dontSendNotification);
    if (auto* tab = Widget<juce::Button>("btnTabRecv"))
        tab->setToggleState(!m_sendMode, juce::dontSendNotification);
    SetLabelText(Widget<juce::Label>("labelModeDescription"),
                 m_sendMode ? "Send files from your computer." : "Receive files on your computer.");
    SetLabelText(Widget<juce::Label>("labelDescription2"),
                 m_sendMode ? "CHOOSE A FILE TO SEND" : "CHOOSE WHERE TO SAVE FILES");
    SetLabelText(Widget<juce::Label>("labelDescription3"), m_sendMode ? "SEND THE FILE" : "RECEIVE FILES");

    const bool backingUp = m_backupBusy;
    const bool panelShown = IsBackupPanelShown();
    SetEnabled(FindWidget("btnTabSend"), !busy && !backingUp && !panelShown);
    SetEnabled(FindWidget("btnTabRecv"),
               !busy && !backingUp && m_device != nullptr && m_device->GetBackupPanel() != nullptr);
    SetEnabled(FindWidget("ddDevice"), !busy && !backingUp && !panelShown && !m_modelTable.isEmpty());
    if (auto* device = Widget<juce::Button>("ddDevice"))
    {
        if (m_device == nullptr && device->getButtonText() != "Select Device")
            device->setButtonText("Select Device");
    }
    const auto refreshPort = [&](const char* name, const char* prompt, bool needed, bool open, bool input) {
        auto* dropdown = Widget<juce::Button>(name);
        if (dropdown == nullptr)
            return;
        juce::String text = prompt;
        if (m_device != nullptr && !needed)
            text = "Port is not needed";
        else if (m_device != nullptr && open)
            input ? engine->GetInputPortName(true, text) : engine->GetOutputPortName(true, text);
        if (dropdown->getButtonText() != text)
            dropdown->setButtonText(text);
        SetEnabled(dropdown, m_device != nullptr && needed && m_managePorts && modelChosen && !busy);
        dropdown->setAlpha(dropdown->isEnabled() ? 1.0f : m_disabledDropdownAlpha);
    };
    const bool needsInput = m_device != nullptr && m_device->NeedsInputPort();
    const bool needsOutput = m_device != nullptr && m_device->NeedsOutputPort();
    refreshPort("ddInput", "Select an Input Port", needsInput, inputOpen, true);
    refreshPort("ddOutput", "Select an Output Port", needsOutput, outputOpen, false);

    SetVisible(FindWidget("checkConnected"), modelChosen);
    SetVisible(FindWidget("checkInput"), m_device != nullptr && needsInput && inputOpen);
    SetVisible(FindWidget("checkOutput"), m_device != nullptr && needsOutput && outputOpen);
    RefreshConnectionLine(inputOpen, outputOpen);

    if (auto* directory = Widget<juce::TextEditor>("editorDirectory"))
    {
        const auto text = m_sendMode ? m_sendName : m_settings->ReadFolder(false);
        if (directory->getText() != text)
            directory->setText(text, false);
    }
    RefreshUpdateNotice();
    const bool hasSendData = m_sendMode && !m_sendData.isEmpty();
    const bool canReceive =
        !m_sendMode && m_identified && !backingUp && !panelShown && GetReceiveFolder() != juce::File();
    SetEnabled(FindWidget("btnBrowse"), !busy && !backingUp && (m_sendMode ? outputOpen : !panelShown));
    SetEnabled(FindWidget("btnShowFile"), m_settings->ReadFolder(m_sendMode).isNotEmpty());
    SetEnabled(FindWidget("btnBegin"), m_sendMode ? hasSendData && !busy : canReceive);
    SetEnabled(FindWidget("btnCancel"),
               m_sendMode ? busy && m_sendKind != pkDevice::FT_PRESET && m_sendKind != pkDevice::FT_CAB
                          : backingUp && !m_cancelRequested);
    SetEnabled(FindWidget("progressBar"), busy || backingUp);
    if (auto* link = FindWidget("btnCopyright"))
    {
        const bool enabled = !busy;
        if (link->isEnabled() != enabled)
        {
            link->setEnabled(enabled);
            repaint(m_footerBounds.getIntersection(getLocalBounds()));
        }
    }
}

void PakrunDialog::RefreshConnectionLine(bool inputOpen, bool outputOpen)
{
    auto* label = Widget<juce::Label>("labelConnected");
    if (label == nullptr)
        return;
    juce::String text;
    auto colour = m_connectedColour;
    bool visible = false;
    if (m_device != nullptr)
    {
        const bool portMissing =
            (m_device->NeedsInputPort() && !inputOpen) || (m_device->NeedsOutputPort() && !outputOpen);
        if (m_device->SupportsVersionQuery() && m_identified && !portMissing)
            text = juce::String::fromUTF8("Connected \xe2\x80\x94 Firmware ") + m_firmwareText;
        else if (!m_device->SupportsVersionQuery() && !portMissing)
            text = "Ready";
        else
        {
            text = "Check ports.";
            colour = m_alertColour;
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

void PakrunDialog::RefreshProgress()
{
    juce::String text;
    bool percent = true;
    if (m_sendMode)
    {
        if (m_transferRunning)
        {
            text = "Transferring SysEx...";
            m_progress = m_links.engine->GetMultiMsgSender().GetProgress();
            if (m_progress > 0.0 && !m_progressAnnounced)
            {
                m_progressAnnounced = true;
                m_trace.Announce("progress");
            }
        }
        else if (m_rebootWait)
        {
            text = juce::String::fromUTF8("Please wait \xe2\x80\x94 the ")
                   + pkDevice::GetShortModelName(m_deviceEntry.model, m_deviceEntry.name)
                   + juce::String::fromUTF8(" is programming the new firmware\xe2\x80\xa6");
            m_progress = 1.0;
            percent = false;
        }
        else
        {
            m_progress = 0.0;
        }
    }
    else
    {
        const auto* begin = FindWidget("btnBegin");
        if (m_backupBusy)
        {
            text = m_requestText;
            m_progress = juce::jmax(0.0, m_backupProgress);
        }
        else
        {
            text = (begin != nullptr && begin->isEnabled() && begin->isShowing())
                       ? "Ready to receive. Click Begin to continue."
                       : "";
            m_progress = 0.0;
        }
    }
    if (auto* bar = Widget<juce::ProgressBar>("progressBar"))
        if (m_progressShowsPercent != (percent ? 1 : 0))
        {
            m_progressShowsPercent = percent ? 1 : 0;
            bar->setPercentageDisplay(percent);
            bar->repaint();
        }
    auto* label = Widget<juce::Label>("labelProgress");
    SetLabelText(label, text);
    SetVisible(label, text.isNotEmpty());
}

void PakrunDialog::paint(juce::Graphics& g)
{
    if (m_background != nullptr)
        m_background->drawWithin(g, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    else
        g.fillAll(juce::Colour(0xff1d1d1d));
    for (const auto& circle : m_circles)
    {
        g.setColour(circle.colour);
        g.fillEllipse(circle.bounds);
    }
    if (!m_fieldBounds.isEmpty())
    {
        g.setColour(m_fieldColour);
        g.fillRoundedRectangle(m_fieldBounds, m_fieldRadius);
    }
    if (m_footerBounds.getWidth() >= 1 && m_footerBounds.getHeight() >= 1)
    {
        const auto* link = FindWidget("btnCopyright");
        const float alpha = (link != nullptr && link->isEnabled()) ? 1.0f : 0.35f;
        g.setFont(m_footerFont);
        g.setColour(m_footerColour.withMultipliedAlpha(alpha));
        g.drawText(m_footerText, m_footerBounds, juce::Justification::centredLeft, false);
    }
    if (m_dropHighlight)
    {
        // A file held over the window: its edge lights up where it will be taken.
        g.setColour(m_alertColour);
        g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(2.0f), 6.0f, 3.0f);
    }
}
}
