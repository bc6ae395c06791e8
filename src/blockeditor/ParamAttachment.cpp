/*
 * Connects one control to the rest of the editor: it listens to the control and turns its changes,
 * steps, typed values and gestures into calls on the sender, the action handlers or the device
 * conversation. Value changes and actions first pass TakesChanges, and values then go through
 * SendValue, which separates the editor's own actions from real parameters. The registry is told
 * when values have been sent, and the library, when there is one, that its block has changed. The
 * attachment does not own the control, which has to outlive it.
 */
#include "blockeditor/ParamAttachment.h"
#include "app/AppCommandIds.h"
#include "app/UiPrompts.h"
#include "blockeditor/EditorControlActions.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/KnobValueBubble.h"
#include "blockeditor/ParamAttachments.h"
#include "blockeditor/ParamSender.h"
#include "blockeditor/ParamSending.h"
#include "blockeditor/PerformAssign.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace
{
const char* const kBypassModifierWarning =
    "This block's Bypass parameter is currently controlled by a modifier. Scene bypass states will have no effect "
    "until this modifier is removed.";
}

ParamAttachment::ParamAttachment(LUMEffectParam& control, ParamAttachments& registry, Place place)
    : m_control(control), m_registry(registry), m_parts(registry.Parts()), m_edited(registry.Edited())
{
    m_control.BindListener(this);
    m_registry.Add({ &m_control, place, this });
}

ParamAttachment::~ParamAttachment()
{
    // The registry entry goes first, while the control is still valid. The listener is cleared
    // only if it is still this attachment, so a binding made later by another one is kept.
    m_registry.Remove(*this);
    if (m_control.BoundListener() == this)
        m_control.BindListener(nullptr);
}

void ParamAttachment::SetFindable(bool findable)
{
    m_registry.SetFindable(*this, findable);
}

juce::uint16 ParamAttachment::EffectId() const
{
    // Block 0 on a control means the edited block.
    return m_control.effectId != 0 ? m_control.effectId : m_edited.effectId;
}

// This is more than a test: a control with a parameter is also reported to performAssign as used,
// before anything is sent. A control with kNoParam stops here without any effect.
bool ParamAttachment::TakesChanges()
{
    if (m_control.paramId == kNoParam)
        return false;
    m_parts.performAssign.ControlUsed(&m_control);
    return true;
}

void ParamAttachment::ParamValueChanged(LUMEffectParam&, const ParamWireValue& value)
{
    if (!TakesChanges())
        return;
    // The registry is notified after the send, whichever path SendValue took, and the library mark
    // comes last.
    SendValue(value);
    m_registry.ValueSent();
    if (auto* library = m_parts.library)
        library->MarkLibraryBlockChanged();
}

void ParamAttachment::SendValue(const ParamWireValue& value)
{
    const auto effectId = EffectId();
    // A control that sets two parameters goes straight to the sender, past both the
    // pseudo-parameter routing and the bypass check below.
    if (m_control.SetsTwoParams())
        return m_parts.sender.SendValue(effectId, m_control, value);

    // The editor gets the first chance at a pseudo-parameter, and the switch handles only what it
    // declines. Every action other than None returns from the switch, so no pseudo-parameter
    // reaches the sender at the end.
    const auto action = RoutePseudoParameter(effects::EffectIdToBlockType(effectId), m_control.paramId);
    if (action != PseudoAction::None && m_parts.actions.HandleEditorAction(&m_control, action))
        return;
    switch (action)
    {
        case PseudoAction::None: break;
        // The editor's own actions; never sent as parameters.
        case PseudoAction::AmpHook: return m_parts.actions.ControlHookA(&m_control);
        case PseudoAction::GraphicEqHook: return m_parts.actions.ControlHookC(&m_control);
        case PseudoAction::TapLearn: return m_parts.paramActions->TapLearn(false);
        case PseudoAction::TapLearnReset: return m_parts.paramActions->TapLearn(true);
        case PseudoAction::SceneValuesAll: return m_parts.paramActions->SetSceneValuesAll(m_control.paramId);
        case PseudoAction::PresetFcModesAll: return m_parts.paramActions->SetPresetFcModesAll(m_control.paramId);
        case PseudoAction::ActionButton: return m_parts.actions.HandleActionButton(&m_control);
        case PseudoAction::MidiBlockTest: return m_parts.paramActions->SendMidiBlockTest(&m_control);
        case PseudoAction::GlobalScale: return m_parts.paramActions->HandleGlobalScaleParam(m_control.paramId);
        // These two have no handling beyond HandleEditorAction, so when that declines nothing
        // happens.
        case PseudoAction::CabHook:
        case PseudoAction::CabPicker: return;
    }

    // While a modifier holds the bypass, the new value is dropped and the user sees the warning
    // instead. The prompts service must be present at this point.
    if (ParamSender::BypassHeldByModifier(effectId, m_control))
    {
        jassert(m_parts.services.prompts != nullptr);
        m_parts.services.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", kBypassModifierWarning,
                                              &m_parts.editor);
        return;
    }
    m_parts.sender.SendValue(effectId, m_control, value);
}

void ParamAttachment::ParamActed(LUMEffectParam&, ParamChangeCode code, uint32_t detail)
{
    if (!TakesChanges())
        return;
    const auto effectId = EffectId();
    switch (code)
    {
        // The action may be None here, and the editor is asked all the same. Only a press it does
        // not handle goes on to the modifiers.
        case Activated:
            if (!m_parts.actions.HandleEditorAction(
                    &m_control, RoutePseudoParameter(effects::EffectIdToBlockType(effectId), m_control.paramId)))
                m_parts.modifiers->ControlPressed(&m_control);
            break;
        case ModifierRequested: m_parts.modifiers->EditControlModifier(&m_control); break;
        case StepUp:
        case StepUpAlternate:
        case StepDown:
        case StepDownAlternate:
            // Two flags carry the four codes, first the direction and then the alternate step:
            // StepDownAlternate gives false and true.
            m_parts.sender.Step(effectId, m_control, code == StepUp || code == StepUpAlternate,
                                code == StepUpAlternate || code == StepDownAlternate);
            m_registry.ValueSent();
            break;
        case DoubleClick:
            m_parts.sender.Reset(effectId, m_control);
            m_registry.ValueSent();
            break;
        case ValueTyped:
            SendTypedValue();
            m_registry.ValueSent();
            break;
        case SecondaryClicked: m_parts.sender.SendSecondary(effectId, m_control); break;
        case ContextMenuRequested: m_parts.actions.ShowControlMenu(&m_control); break;
        case PickerAction:
            // The block type tested is that of the edited block. Only detail 1 on parameter 0 of a
            // NAM player opens the manager, and only when there is a header.
            if (detail == 1 && m_edited.blockType == kestrel::kBlockTypeNamPlayer && m_control.paramId == 0
                && m_parts.header != nullptr)
                m_parts.header->Perform(app::cmd::kManageNAM);
            break;
        // Value changes arrive through ParamValueChanged.
        case ButtonClicked:
        case ValueChanged:
        case EditCancelled:
        default: break;
    }
    // Pressing a control or using its picker does not by itself mark the library block as changed.
    if (code != Activated && code != PickerAction && m_parts.library != nullptr)
        m_parts.library->MarkLibraryBlockChanged();
}

void ParamAttachment::SendTypedValue()
{
    const auto effectId = EffectId();
    const auto* device = m_parts.services.device;
    // Without a device the feature counts as absent.
    const bool firmware31 = device != nullptr && device->Features().SupportsFw31A();
    const auto kind =
        m_parts.sender.SendTypedNumber(effectId, m_edited.effectId, m_control, m_parts.services.effects,
                                       static_cast<std::uint32_t>(ChannelOf(m_parts.services, effectId)), firmware31);
    // The sender reports these two outcomes back because other parts have to carry them out; for
    // any other outcome nothing is left to do here.
    if (kind == TypedOutcome::ActionButton)
        m_parts.actions.HandleActionButton(&m_control);
    else if (kind == TypedOutcome::DeviceName)
        m_parts.paramActions->SendDeviceName(&m_control);
}

void ParamAttachment::ParamGestureBegan(LUMEffectParam&)
{
    // The undo gesture opened here is closed by ParamGestureEnded on the same conversation.
    m_parts.conversation.BeginUndoGesture(m_parts.undo);
}

void ParamAttachment::ParamGestureEnded(LUMEffectParam&)
{
    m_parts.conversation.EndUndoGesture();
    // The bubble is given the release time from the services' clock, after the undo gesture has
    // been closed.
    m_parts.bubble.Released(m_control, ClockMsOf(m_parts.services));
}

void ParamAttachment::ParamTransferReady(LUMEffectParam&)
{
    // The chosen model is left to namModels; this path neither calls TakesChanges nor marks the
    // library block.
    m_parts.namModels->ModelChosen(m_control);
}
}
