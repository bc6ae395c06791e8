/*
 * Connects the sequencer's controls to the device and to the effect model. Edits arrive in
 * ParamValueChanged and ParamActed, which split on the parameter number: numbers below
 * kFirstLocalParam go out through SendChange with the dialog's undo history, the local ones are
 * handled here. In the other direction, Visit polls on the heartbeat, and the replies come back
 * through the two handlers registered in the constructor. Open must have built the controls first,
 * since polling, dimming and highlighting work on the controls present at that moment.
 */
#include "setlists/tools/SequencerDialog.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "panels/overlay/ConfigPageChoice.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "panels/paramrequests/ParamChangeRequests.h"
#include "setlists/tools/SequencerSteps.h"

namespace setlists
{
// The base takes the links as panels::FcDialogLinks, so the full SequencerLinks are kept
// separately for the context menu. Frame() is static because it is called before the base exists.
SequencerDialog::SequencerDialog(const SequencerLinks& links)
    : panels::FcOverlayDialog(links, "SequencerDialog", Frame()), m_sequencerLinks(links)
{
    // The undo steps read the block's channel from the device model.
    m_conversation.UseDeviceModel(links.device);
    m_conversation.Replies().value.Register([this](const comm::ParamValueEntry& entry) { ShowStepValue(entry); });
    m_conversation.Replies().modifierOf.Register(
        [this](juce::uint32 effectId, juce::uint32 paramId, juce::uint32 state) {
            ShowModifierState(effectId, paramId, state);
        });
    setComponentID("sequencer.dialog");
}

panels::DialogFrame SequencerDialog::Frame()
{
    // The body lies one pixel inside the panel at the left, right and bottom (39 to 1241 within 38
    // to 1242) and starts 27 pixels below its top, which leaves the title strip.
    panels::DialogFrame frame;
    frame.panel = { 38, 229, 1204, 475 };
    frame.body = { 39, 256, 1202, 447 };
    return frame;
}

void SequencerDialog::Open(const effects::EffectPage& page, const paramctrl::PageLayout* layout)
{
    // Whatever an earlier opening left is closed, cancelled and unwatched before new controls are
    // created.
    JUCE_ASSERT_MESSAGE_THREAD
    CloseDialog();
    m_conversation.CancelPending();
    m_watched.Clear();
    effects::FirmwareVersion firmware;
    if (auto* device = m_links.device)
    {
        // Without a device the firmware version stays default-constructed, and EntriesShown
        // chooses the entries by that.
        firmware =
            effects::FirmwareVersion::FromDevice(device->Identity().firmware.major, device->Identity().firmware.minor);
        // With an unknown version the codec keeps the model it had.
        if (device->Identity().versionKnown)
            m_conversation.GetCodec().model = device->GetModelId();
    }
    // With the stamp at 0, the next Visit asks for modifier states as soon as nowMs exceeds the
    // interval, without waiting out a period counted from the last opening.
    m_lastModifierPollMs = 0;
    ShowFrame();
    if (m_links.controls != nullptr)
        for (const auto* entry : panels::EntriesShown(page, firmware))
        {
            auto created = m_links.controls->CreateParameterCtrl(sequencer::kEffectId, entry, layout, false);
            if (created == nullptr)
                continue;
            // The raw pointer is taken before ownership moves into AddControl, because the set-up
            // below still needs the control.
            auto* control = created.get();
            AddControl(std::move(created));
            if (auto* component = dynamic_cast<juce::Component*>(control))
            {
                // Passing true also delivers the presses on nested children, such as a slider's
                // handle. These reach mouseDown and mouseUp, which bracket the undo gesture.
                component->addMouseListener(this, true);
                component->setComponentID("sequencer.param." + juce::String(sequencer::kEffectId) + "."
                                          + juce::String(control->paramId));
                auto* slider = dynamic_cast<LUMSliderComponent*>(control);
                if (slider != nullptr && slider->handle)
                    slider->handle->setComponentID(component->getComponentID() + ".handle");
                // A step's slider is too narrow for its name at the skin's label size: it is captioned with the
                // step's number under the dialog's title, and its tooltip names it.
                if (const int step = sequencer::StepOfParam(control->paramId); slider != nullptr && step >= 0)
                    slider->caption = juce::String(step + 1);
            }
        }
    // The highlight outlives a closing, but the controls are new, so it has to be applied to them
    // again.
    SetGridHighlight(m_gridHighlight);
    NumberControls();
}

void SequencerDialog::Visit(juce::uint32 nowMs, juce::uint32 valueIntervalMs, juce::uint32 modifierIntervalMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (isVisible() && modifierIntervalMs != 0 && nowMs - m_lastModifierPollMs > modifierIntervalMs)
    {
        ReadModifierStates(nowMs);
        m_lastModifierPollMs = nowMs;
    }
    Refresh(nowMs, valueIntervalMs);
}

// The dialog's own parameters are never read from the device.
void SequencerDialog::ReadDueValues(juce::uint32 nowMs)
{
    for (auto* control : GetControls())
        if (control->paramId < sequencer::kFirstLocalParam && IsDue(*control))
        {
            // The request is marked pending and stamped as it is sent, so that IsDue can take the
            // outstanding request into account.
            control->valueRequest.pending = true;
            control->valueRequest.stampMs = nowMs;
            m_conversation.SendCommand26(sequencer::kEffectId, control->paramId);
        }
}

void SequencerDialog::ReadModifierStates(juce::uint32 nowMs)
{
    // Asks just for device parameters that can take a modifier and whose request state allows
    // another send. ShowModifierState clears that state when the answer comes.
    for (auto* control : GetControls())
        if (control->paramId < sequencer::kFirstLocalParam && control->modifierAssignable != 0
            && control->modifierRequest.ShouldSend(nowMs))
            m_conversation.SendCommand57(sequencer::kEffectId, control->paramId);
}

// A press on a control and its release make one undo step of every change between them, however slowly the
// player drags.
void SequencerDialog::mouseDown(const juce::MouseEvent&)
{
    m_conversation.BeginUndoGesture(m_undo);
}

void SequencerDialog::mouseUp(const juce::MouseEvent&)
{
    // The gesture is ended before a new transaction begins, so the next change cannot join the one
    // just finished.
    m_conversation.EndUndoGesture();
    m_undo.beginNewTransaction();
}

void SequencerDialog::ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value)
{
    if (control.paramId == kUnbound)
        return;
    switch (control.paramId)
    {
        // The highlight is applied straight from the control's value and goes to the effect model,
        // not to the device.
        case sequencer::kGridHighlightParam: return SetGridHighlight(static_cast<int>(value.value));
        case sequencer::kSetAllParam: return SetAll();
        // A change of this value does nothing by itself: ParamActed stores it once typed, and
        // SetAll sends it.
        case sequencer::kSetAllValueParam: return;
        default:
            if (control.paramId < sequencer::kFirstLocalParam)
                SendChange(control, ValueChanged, value);
            return;
    }
}

void SequencerDialog::ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t)
{
    if (control.paramId == kUnbound)
        return;
    // Modifier and menu requests are taken before the switch, so they work alike for device and
    // local parameters.
    if (action == ModifierRequested)
        return EditModifier(control);
    if (action == ContextMenuRequested)
        return ShowContextMenu(control);
    switch (control.paramId)
    {
        case sequencer::kGridHighlightParam:
            if (action == DoubleClick)
                SetGridHighlight(0);
            else if (action >= StepUp && action <= StepDownAlternate)
                SetGridHighlight(static_cast<int>(control.GetWireValue().value));
            return;
        case sequencer::kSetAllParam: return;
        case sequencer::kSetAllValueParam:
            if (action == ValueTyped)
                StoreSetAllValue(control.GetNumericValue());
            return;
        default:
            if (control.paramId < sequencer::kFirstLocalParam)
                SendChange(control, action, {});
            return;
    }
}

void SequencerDialog::SendChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value)
{
    // An empty result means this action has nothing to send. Otherwise the request itself says
    // whether it may join the preceding change in one undo step.
    const auto request = panels::RequestForControlChange(control, code, value, m_links.effects);
    if (request)
        m_conversation.SetParameter({ sequencer::kEffectId, control.paramId, request->command, request->value },
                                    request->coalesce, &m_undo);
}

int SequencerDialog::CurrentChannel() const
{
    int channel = 0;
    // Channel 0 stands in when there is no device or the lookup fails; the assignment discards
    // whatever a failed call left behind.
    if (m_links.device == nullptr || !m_links.device->GetBlockChannel(sequencer::kEffectId, channel))
        channel = 0;
    return channel;
}

void SequencerDialog::StoreSetAllValue(float typed)
{
    if (m_links.effects == nullptr)
        return;
    effects::ChannelParamValue stored;
    stored.effectId = sequencer::kEffectId;
    stored.paramId = sequencer::kSetAllValueParam;
    // The typed number is a percentage, while the steps take a fraction: 50 is stored as 0.5.
    stored.value = typed / 100.0f;
    m_links.effects->StoreChannelValue(static_cast<std::uint32_t>(CurrentChannel()), stored);
}

void SequencerDialog::SetAll()
{
    effects::ChannelParamValue stored;
    // The lookup uses the channel current at this moment, the same key StoreSetAllValue writes
    // under, so a value typed on one channel is not looked up on another.
    if (m_links.effects == nullptr
        || !m_links.effects->GetChannelValue(sequencer::kEffectId, sequencer::kSetAllValueParam,
                                             static_cast<std::uint32_t>(CurrentChannel()), stored))
        return;
    // Writes parameters 38 to 69 one by one, with coalescing off and all through the same undo
    // history.
    for (int step = 0; step < sequencer::kStepCount; ++step)
        m_conversation.SetParameter({ sequencer::kEffectId,
                                      static_cast<juce::uint16>(sequencer::kFirstStepParam + step),
                                      comm::CommandIds::kSetValue, stored.value },
                                    false, &m_undo);
}

void SequencerDialog::SetGridHighlight(int every)
{
    // Brings the drop-down, the effect model and the step sliders to the same value. Negative
    // input counts as 0, which clears the marks.
    m_gridHighlight = juce::jmax(0, every);
    if (auto* grid =
            dynamic_cast<paramctrl::KvDropDownCtrl*>(FindControl(sequencer::kEffectId, sequencer::kGridHighlightParam)))
        grid->SetSelectedId(static_cast<uint32_t>(m_gridHighlight), false);
    if (m_links.effects != nullptr)
    {
        effects::ChannelParamValue stored;
        stored.effectId = sequencer::kEffectId;
        stored.paramId = sequencer::kGridHighlightParam;
        stored.integerValue = m_gridHighlight;
        stored.value = static_cast<float>(m_gridHighlight);
        // The highlight is kept under channel 0 whatever the current channel is, unlike the Set
        // All value.
        m_links.effects->StoreChannelValue(0, stored);
    }
    // With 4, steps 0, 4, 8 and so on up to 28 are marked. The others get the transparent colour,
    // which removes an earlier mark.
    for (int step = 0; step < sequencer::kStepCount; ++step)
        if (auto* slider = dynamic_cast<paramctrl::KvSliderComponent*>(FindStep(step)))
            slider->SetHighlightColour(sequencer::StepHighlight(step, m_gridHighlight));
}

LUMEffectParam* SequencerDialog::FindStep(int step) const
{
    jassert(juce::isPositiveAndBelow(step, sequencer::kStepCount));
    return FindControl(sequencer::kEffectId, static_cast<juce::uint16>(sequencer::kFirstStepParam + step));
}

void SequencerDialog::DimStepsFrom(int stages)
{
    for (int step = 0; step < sequencer::kStepCount; ++step)
        if (auto* slider = dynamic_cast<paramctrl::KvSliderComponent*>(FindStep(step)))
        {
            // With 16 stages, steps 0 to 15 get 1.0 and steps 16 to 31 get 0.66. A disabled slider
            // just records the value in enabledAlpha, and its present opacity is left alone.
            const float alpha = sequencer::StepAlpha(step, stages);
            slider->enabledAlpha = alpha;
            if (slider->isEnabled())
                slider->setAlpha(alpha);
        }
}

void SequencerDialog::ShowStepValue(const comm::ParamValueEntry& entry)
{
    if (m_links.effects != nullptr)
        m_links.effects->StoreChannelValue(static_cast<std::uint32_t>(CurrentChannel()),
                                           effects::ChannelValueFromReply(entry));
    ShowValue(entry);
    // The stage count may come as a number or as text: integer 0 with text "16" gives 16, while
    // integer 0 with no text gives 0 and dims all the steps.
    if (entry.effectId == sequencer::kEffectId && entry.parameterId == sequencer::kStagesParam)
        DimStepsFrom(entry.integerValue != 0 || entry.text.isEmpty() ? entry.integerValue : entry.text.getIntValue());
}

void SequencerDialog::ShowModifierState(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 state)
{
    // A reply can arrive for a parameter that has no control here, and is then ignored.
    auto* control = FindControl(static_cast<juce::uint16>(effectId), static_cast<juce::uint16>(paramId));
    if (control == nullptr)
        return;
    const juce::uint8 enabled = state != 0 ? 1 : 0;
    // The control is notified just when the state flips, not on each poll's answer.
    if (control->modifierEnabled != enabled)
    {
        control->modifierEnabled = enabled;
        control->OnModifierEnabledChanged();
    }
    // Cleared even when the state is unchanged, because the request has been answered either way.
    control->modifierRequest.Clear();
}
}
