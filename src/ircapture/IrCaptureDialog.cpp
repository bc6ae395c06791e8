/*
 * Runs the capture dialog from opening to closing. Open starts the session, builds the controls
 * and takes the focus; Refresh, called with the current time, then drives the session, polls
 * parameter values and updates which widgets are enabled. Values, curves and stored names arrive
 * through session callbacks, while the player's edits leave through the widget callbacks.
 * CloseDialog releases the controls and picker items, and an open value editor blocks it. Open,
 * CloseDialog and Refresh belong on the message thread.
 */
#include "ircapture/IrCaptureDialog.h"
#include "app/UiPrompts.h"
#include "app/KvGlobalConfiguration.h"
#include "appui/PanelCommContext.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "device/CabNamesRefresh.h"
#include "ircapture/CipherKeyAdvice.h"
#include "ircapture/IrCaptureTrace.h"
#include "ir/IrResampler.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "picker/PickerWindow.h"

namespace ircapture
{
namespace
{
// A control with this id stands for no device parameter: it is neither polled nor sent, though it
// can become the current control.
constexpr juce::uint16 kNoParam = 0xFFFF;
constexpr juce::uint32 kRatePeriodMs = 100;
const juce::Colour kBackground { 0xFF151515 };
const juce::Colour kTitleBar { 0xFF2A2A2A };
const juce::Colour kFrame { 0xFF888888 };
}

IrCaptureDialog::IrCaptureDialog(const IrCaptureLinks& links)
    : m_links(links), m_session(appui::CommContextOf(links), device::CaptureKeyOf(links.device))
{
    setBounds(0, 0, kWidth, kHeight);
    setComponentID("ircapture.dialog");
    ApplyScale(false);
    ReadSkin();
    // The handlers are in place before Open starts the session, so its first replies already have
    // somewhere to go.
    m_session.onParamValue = [this](const comm::ParamValueEntry& entry) { ShowValue(entry); };
    m_session.onCurve = [this](int curve, const std::array<float, ircapturejobs::kCurveValueCount>& values) {
        ShowCurve(curve, values);
    };
    m_session.onNameReadBack = [this](const juce::String& name, juce::uint32 value) { RecordStoredName(name, value); };
    setVisible(false);
}

IrCaptureDialog::~IrCaptureDialog()
{
    // CloseDialog may not have run, or may have refused because of an open value editor, so the
    // teardown is repeated here.
    ListenToDevice(false);
    m_controls.Clear();
    PickerWindow::ClearPickerItems(m_pickerItems, m_pickerBanks);
}

void IrCaptureDialog::Open(PickerWindow* picker)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_picker = picker;
    // The codec learns the model before the session opens. While the device's version is unknown
    // it keeps the model it had.
    if (const auto* device = m_links.device; device != nullptr && device->Identity().versionKnown)
        m_session.Conversation().GetCodec().model = device->GetModelId();
    m_session.Open();
    m_keyNoticeShown = false;
    // Without a device the key does not count as missing, so Test and Capture are not switched off
    // on that ground.
    m_keyMissing = m_links.device != nullptr && !device::CaptureKeyOf(m_links.device);
    ListenToDevice(true);
    // The five capture parameters of the "IRCapture" layout's page for the device's firmware.
    m_controls.Build({ m_links.layouts, m_links.controls, m_links.device }, kestrel::kBlockTypeIrCapture,
                     [this](juce::Component& control) { AddWidget(control, true); });
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);
    // JUCE expects a component to be on screen when it grabs the focus, and being visible is not
    // enough if a parent is hidden.
    if (isShowing())
        grabKeyboardFocus();
    const auto& controls = m_controls.Get();
    SetCurrentControl(controls.empty() ? nullptr : dynamic_cast<juce::Component*>(controls.front().get()));
    UpdateEnabling();
    // The notice waits for the player's answer, so it comes last, when the controls and their
    // enabling are already set up.
    if (m_keyMissing)
        TellKeyMissing();
}

void IrCaptureDialog::TellKeyMissing()
{
    // Set before the prompt opens, so a Refresh that runs while it is up does not queue a second
    // notice.
    m_keyNoticeShown = true;
    jassert(m_links.prompts != nullptr);
    // Only the first button has an effect, and only when there are settings to change; it selects
    // the standard cabinet type as output format.
    if (m_links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "IR Capture", MissingCaptureKeyNotice(),
                                     "Use Normal Format", "Close", this)
        && m_links.settings != nullptr)
        m_links.settings->m_irOutputFormat = ir::CAB_TYPE_STANDARD;
}

// Returns false and changes nothing while a value editor is open, so a caller must not assume that
// the dialog has gone.
bool IrCaptureDialog::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_controls.IsValueEditorOpen())
        return false;
    // The picker is closed before its items are cleared, so it is not left open over an emptied
    // list.
    ClosePicker();
    PickerWindow::ClearPickerItems(m_pickerItems, m_pickerBanks);
    setWantsKeyboardFocus(false);
    setVisible(false);
    // m_current is a plain pointer to one of the dialog's widgets and paint dereferences it, so it
    // is reset before the controls are cleared.
    m_current = nullptr;
    m_controls.Clear();
    ListenToDevice(false);
    // The capture went to scratchpad 1: the cab lists read its name again.
    if (m_links.device != nullptr && m_links.device->Identity().versionKnown)
        device::StartCabNamesRefresh(m_links.device, device::kCabJobScratchpadOnly);
    return true;
}

// While hidden, the dialog still collects replies but polls nothing and leaves the widgets alone.
void IrCaptureDialog::Refresh(juce::uint32 nowMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!isVisible())
    {
        CollectReplies();
        return;
    }
    // The setting is held to 1 to 3, which gives periods of 100, 200 or 300 ms: a stored 7 polls
    // every 300 ms, and without settings the period is 100 ms.
    const int rate = m_links.settings != nullptr ? m_links.settings->m_globalRefreshRate : 1;
    m_session.Refresh(nowMs, static_cast<juce::uint32>(juce::jlimit(1, 3, rate)) * kRatePeriodMs, IsLumenCapture(),
                      [this](juce::uint32 now) { PollValues(now); });
    // A capture the editor cannot read for want of the key: the player is told once per opening, after the
    // heartbeat that found it.
    if (m_session.TakeMissingKeyNotice() && !m_keyNoticeShown)
    {
        // The flag goes up before the call is posted, as later refreshes may run before the
        // message is delivered. Posting also lets this Refresh finish before the prompt opens. By
        // then the dialog may have been deleted or closed, hence the safe pointer and the
        // visibility test.
        m_keyNoticeShown = true;
        juce::MessageManager::callAsync([dialog = juce::Component::SafePointer<IrCaptureDialog>(this)] {
            if (dialog != nullptr && dialog->isVisible())
                dialog->TellKeyMissing();
        });
    }
    UpdateEnabling();
}

// Works out every state afresh from the session, so it can be called at any time and in any order
// with other updates. Buttons and the progress display may be absent and are tested one by one.
void IrCaptureDialog::UpdateEnabling()
{
    const bool idle = !m_session.IsBusy();
    const bool captured = !m_session.GetSamples().empty();
    for (auto* button : { m_test.get(), m_capture.get() })
        if (button != nullptr)
        {
            button->setEnabled(idle && !m_keyMissing);
            button->setTooltip(m_keyMissing ? MissingCaptureKeyReason() : juce::String());
        }
    if (m_save != nullptr)
        m_save->setEnabled(idle && captured);
    // Export needs the raw dump as well as the samples: with samples but an empty dump, Save is
    // enabled and Export is not.
    if (m_export != nullptr)
        m_export->setEnabled(idle && captured && m_session.GetDump().getSize() > 0);
    for (const auto& control : m_controls.Get())
        if (auto* component = dynamic_cast<juce::Component*>(control.get()))
            component->setEnabled(idle);
    if (m_progress != nullptr)
        m_progress->setVisible(!idle);
}

void IrCaptureDialog::PollValues(juce::uint32 nowMs)
{
    // Each control's own valueRequest decides whether it is due, so one call may send several
    // requests or none.
    for (const auto& control : m_controls.Get())
        if (control->paramId != kNoParam && control->valueRequest.ShouldSend(nowMs))
            m_session.Conversation().SendCommand26(control->effectId, control->paramId);
}

juce::String IrCaptureDialog::NameText() const
{
    return m_name != nullptr ? m_name->GetText() : juce::String();
}

void IrCaptureDialog::StartTestOrCapture(bool capture)
{
    // A name of blanks alone counts as empty, and so does a missing name field, for which NameText
    // returns an empty string. The player then sees the help on names and nothing starts.
    if (NameText().trim().isEmpty())
    {
        ShowHelp(HelpTopic::Name);
        return;
    }
    m_session.StartTestOrCapture(capture);
}

bool IrCaptureDialog::IsLumenCapture() const
{
    return ControlValue(ircapturejobs::kIrTypeParam) == ircapturejobs::kLumenIrType;
}

// Gives -1 for a parameter the device has not reported yet; callers have to allow for it.
int IrCaptureDialog::ControlValue(juce::uint16 parameterId) const
{
    const auto found = m_values.find(parameterId);
    return found != m_values.end() ? found->second : -1;
}

void IrCaptureDialog::ShowHelp(HelpTopic topic)
{
    // A capture method not yet reported reads as -1 and is raised to 0, so the help falls back to
    // the text for method 0.
    const auto text = HelpText(topic, juce::jmax(0, ControlValue(ircapturejobs::kCaptureMethodParam)));
    TraceCapture("help " + text.upToFirstOccurrenceOf("\n", false, false));
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    prompts.ShowMessage(app::UiPrompts::Icon::Info, "Corvane", text, this);
}

void IrCaptureDialog::ShowCurve(int curve, const std::array<float, ircapturejobs::kCurveValueCount>& values)
{
    jassert(curve >= 0);
    // One curve can go to several graphs: each graph whose channel of that number is enabled takes
    // it. The number indexes the channels directly, so it must be a valid channel.
    for (auto& graph : m_graphs)
        if (graph != nullptr && graph->channels[static_cast<size_t>(curve)].enabled)
            graph->SetGraphData(curve, values.data(), ircapturejobs::kCurveValueCount);
}

void IrCaptureDialog::SetCurrentControl(juce::Component* component)
{
    m_current = component;
    // While a value editor is open the focus stays where it is, so that typing is not interrupted;
    // only the dashed frame moves.
    if (component != nullptr && component->isShowing() && !m_controls.IsValueEditorOpen())
        component->grabKeyboardFocus();
    repaint();
}

void IrCaptureDialog::paint(juce::Graphics& g)
{
    g.fillAll(kBackground);
    g.setColour(kTitleBar);
    g.fillRect(0, 0, kWidth, kBodyY);
    g.setColour(kFrame);
    g.drawRect(getLocalBounds());
    for (const auto& field : m_fields)
        controls::PaintSkinPanel(g, field);
    for (const auto& [colour, bounds] : m_circles)
    {
        g.setColour(colour);
        g.fillEllipse(bounds);
    }
    if (m_current != nullptr && m_current->isVisible())
    {
        // The frame lies 3 pixels outside the control because the dialog paints beneath its
        // children, which would cover anything drawn within their bounds.
        const auto frame = m_current->getBounds().expanded(3).toFloat();
        juce::Path path;
        path.addRectangle(frame);
        const float dashes[] = { 3.0f, 3.0f };
        juce::PathStrokeType(1.0f).createDashedStroke(path, path, dashes, 2);
        g.setColour(juce::Colours::white);
        g.fillPath(path);
    }
}

bool IrCaptureDialog::keyPressed(const juce::KeyPress& key)
{
    // Other keys are passed on by returning false. Escape counts as handled even when CloseDialog
    // refuses.
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    CloseDialog();
    return true;
}

void IrCaptureDialog::mouseDown(const juce::MouseEvent& e)
{
    if (!getLocalBounds().contains(e.getPosition()))
        CloseDialog();
}

void IrCaptureDialog::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The casts give the address of the broadcaster base, which can differ from that of the whole
    // object, so that it compares equal to source.
    if (m_picker != nullptr && source == static_cast<juce::ChangeBroadcaster*>(m_picker))
        HandlePickerResult();
    else if (m_links.device != nullptr && source == static_cast<juce::ChangeBroadcaster*>(m_links.device))
        OnDeviceChange();
}

void IrCaptureDialog::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value)
{
    // The exit button and the name field are not device parameters; ParamActed handles what they
    // do.
    if (&widget != m_exit.get() && &widget != m_name.get())
        TakeControlChange(widget, ValueChanged, value);
}

void IrCaptureDialog::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    if (&widget == m_exit.get())
    {
        if (action == Activated)
            CloseDialog();
    }
    else if (&widget == m_name.get())
    {
        // The name is committed only once typing is finished, and only with a device, whose
        // firmware major version the session needs for it.
        if (action == ValueTyped && m_links.device != nullptr)
            m_session.CommitName(NameText(), m_links.device->Identity().firmware.major);
    }
    else
        TakeControlChange(widget, action, {});
}

// The page control the player used becomes the current one, and its change goes to the device.
void IrCaptureDialog::TakeControlChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value)
{
    // The switch comes before the parameter test, so even a control that sends nothing gets the
    // frame. An unchanged control is not set again, which spares a repaint and a focus grab on
    // each value change.
    if (auto* component = control.AsComponent(); component != m_current)
        SetCurrentControl(component);
    if (control.paramId != kNoParam)
        panels::SendControlChange(control, code, value, m_links.effects, m_session.Conversation());
}
}
