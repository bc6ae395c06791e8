/*
 * Turns what the user does with a control into an editor action or an outgoing parameter change.
 * Value changes enter through ParamValueChanged and other gestures through ParamActed; both ask
 * TakesChangeOf first and then end in m_sender, in a page change or in one of the helpers.
 * SendControlValue filters out pseudo parameters, ids that stand for editor commands, before it
 * sends a single value. Device broadcasts, transaction polling and header commands are handled
 * here as well, and edits raise m_refreshPending and mark the library block as changed.
 */
#include "blockeditor/EffectEditorContent.h"
#include "app/UiPrompts.h"
#include "app/AppCommandIds.h"
#include "app/OperationStatusCodes.h"
#include "blockeditor/ParamSending.h"
#include "blockeditor/ValueRules.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace
{
constexpr juce::uint32 kManageNamCommand = app::cmd::kManageNAM;
const char* const kBypassModifierWarning =
    "This block's Bypass parameter is currently controlled by a modifier. Scene bypass states will have no effect "
    "until this modifier is removed.";
}

void EffectEditorContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_services.device != nullptr && source == m_services.device)
        return HandleDeviceStatus();
    if (m_controlSettingsSource != nullptr && source == m_controlSettingsSource)
        return m_pageControls.ApplySettings(m_services.settings);
    // A source that is neither the device nor the control settings is left for the header to
    // recognise.
    if (m_header != nullptr)
        m_header->HandleChange(source);
}

void EffectEditorContent::PollTransactions()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // A change still on its way goes out before a reply can put the device's older value on its widget.
    m_postedChanges.HandOver();
    m_conversation.PollTransactions();
}

void EffectEditorContent::ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value)
{
    if (!TakesChangeOf(control))
        return;
    SendControlValue(&control, value);
    // SendControlValue reports nothing back, so both marks are set whether the change was sent or
    // ended in an editor action.
    m_refreshPending = true;
    if (m_library != nullptr)
        m_library->MarkLibraryBlockChanged();
}

void EffectEditorContent::ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail)
{
    DispatchParamChange(&control, action, detail);
}

void EffectEditorContent::ParamTransferReady(LUMEffectParam& control)
{
    m_namModels->ModelChosen(control);
}

void EffectEditorContent::HandleDeviceStatus()
{
    const auto status = m_services.device->Operations().CurrentStatus(nullptr, nullptr);
    const auto reaction = ReactionToStatus(status);
    // One status can set several of these reactions. The cancel stays first because
    // RequestPageValues further down starts new reads that it would otherwise drop.
    if (reaction.cancelPending)
        m_conversation.CancelPending();
    if (reaction.setsEnabled)
        SetPanelEnabled(reaction.enabled);
    if (reaction.clearBlockInfo)
        ClearBlockInfo();
    // Id 0 means that no block is open, so there is nothing to ask for.
    if (reaction.requestBlockValues && m_effectId != 0)
        RequestPageValues();
    if (reaction.cabPicker != CabPickerReopen::None)
        CabNamesChanged(reaction.cabPicker == CabPickerReopen::AfterImport);
    if (m_library != nullptr)
        m_library->HandleStatus(status);
    if (status == app::kStatusRefreshNamModelsEnd)
        m_namModels->RefreshPlayerModel();
    if (status == app::kStatusQueryAllParamDefinitionsEnd)
        RebuildPageForDefinitions();
}

void EffectEditorContent::PerformCommand(juce::uint32 commandId)
{
    if (m_header != nullptr)
        m_header->Perform(commandId);
}

// Refuses a control that has no parameter (0xFFFF) unless it is a page tab. It is more than a
// test: a parameter control that passes is also reported to m_performAssign as the one last used,
// so call it when a gesture really happens.
bool EffectEditorContent::TakesChangeOf(LUMEffectParam& control)
{
    const bool tab = m_tabs.Contains(&control);
    if (control.paramId == 0xFFFF && !tab)
        return false;
    if (!tab)
        m_performAssign.ControlUsed(&control);
    return true;
}

// Handles every gesture that is not a plain value change. Tabs share this path with parameter
// controls, which is why several cases look at the tab flag before they touch a parameter.
void EffectEditorContent::DispatchParamChange(LUMEffectParam* control, ParamChangeCode code, uint32_t detail)
{
    if (!TakesChangeOf(*control))
        return;
    const bool tab = m_tabs.Contains(control);
    switch (code)
    {
        case Activated:
            // A press is tried in three steps: a tab opens its page, a pseudo parameter runs its
            // editor action, and what HandleEditorAction declines goes to the modifier shortcuts.
            // The block type comes from the control's own block where it has one, since a page can
            // show parameters of other blocks.
            if (tab)
                PageTabClicked(static_cast<LUMLabelComponent*>(control));
            else if (!HandleEditorAction(
                         control, RoutePseudoParameter(effects::EffectIdToBlockType(
                                                           control->effectId != 0 ? control->effectId : m_effectId),
                                                       control->paramId)))
                m_modifierShortcuts->ControlPressed(control);
            break;
        case ModifierRequested: m_modifierShortcuts->EditControlModifier(control); break;
        case StepUp:
        case StepUpAlternate:
        case StepDown:
        case StepDownAlternate:
            // The two flags are direction and alternate step: StepUp gives true and false,
            // StepDownAlternate gives false and true.
            m_sender.Step(EffectIdOf(*control), *control, code == StepUp || code == StepUpAlternate,
                          code == StepUpAlternate || code == StepDownAlternate);
            m_refreshPending = true;
            break;
        case DoubleClick:
            // A double click on a tab must not reset anything, as the tab stands for a page.
            if (!tab)
            {
                m_sender.Reset(EffectIdOf(*control), *control);
                m_refreshPending = true;
            }
            break;
        case ValueTyped:
            SendTypedValue(control);
            m_refreshPending = true;
            break;
        case SecondaryClicked: m_sender.SendSecondary(EffectIdOf(*control), *control); break;
        case ContextMenuRequested: ShowControlMenu(control); break;
        case PickerAction:
            // The NAM manager opens for detail 1 on parameter 0 of a NAM player block; other
            // picker actions are ignored. The test uses the type of the block being edited, not
            // that of the control's own block.
            if (detail == 1 && m_blockType == static_cast<juce::uint32>(kestrel::kBlockTypeNamPlayer)
                && control->paramId == 0)
                PerformCommand(kManageNamCommand);
            break;
        // Value changes arrive through ParamValueChanged.
        case ButtonClicked:
        case ValueChanged:
        case EditCancelled:
        default: break;
    }
    // Pressing a control or using its picker does not count as a change to the library block; the
    // other codes that reach this point do.
    if (code != Activated && code != PickerAction && m_library != nullptr)
        m_library->MarkLibraryBlockChanged();
}

// Sends one changed value, unless the parameter id is really an editor command or the change is
// held back. The order matters: two-parameter controls leave first, then HandleEditorAction may
// claim the control, then the remaining pseudo parameters are run, and what is left is sent as an
// ordinary parameter.
void EffectEditorContent::SendControlValue(LUMEffectParam* control, const ParamWireValue& value)
{
    const auto effectId = EffectIdOf(*control);
    // These controls go straight to the sender, past the pseudo parameter routing and the Bypass
    // check.
    if (control->SetsTwoParams())
        return m_sender.SendValue(effectId, *control, value);
    const int blockType = effects::EffectIdToBlockType(effectId);

    // True means that the action has been dealt with. On false the switch below takes the same
    // route again and runs the actions that need the control or its parameter id.
    if (HandleEditorAction(control, RoutePseudoParameter(blockType, control->paramId)))
        return;
    switch (RoutePseudoParameter(blockType, control->paramId))
    {
        // An ordinary parameter leaves the switch here and goes on to the Bypass check; the other
        // listed cases return.
        case PseudoAction::None: break;
        // The editor's own actions; never sent as parameters.
        case PseudoAction::AmpHook: return ControlHookA(control);
        case PseudoAction::GraphicEqHook: return ControlHookC(control);
        case PseudoAction::TapLearn: return m_paramActions->TapLearn(false);
        case PseudoAction::TapLearnReset: return m_paramActions->TapLearn(true);
        case PseudoAction::SceneValuesAll: return m_paramActions->SetSceneValuesAll(control->paramId);
        case PseudoAction::PresetFcModesAll: return m_paramActions->SetPresetFcModesAll(control->paramId);
        case PseudoAction::ActionButton: return HandleActionButton(control);
        case PseudoAction::MidiBlockTest: return m_paramActions->SendMidiBlockTest(control);
        case PseudoAction::GlobalScale: return m_paramActions->HandleGlobalScaleParam(control->paramId);
        // A value change on these has nothing to send, so it ends here.
        case PseudoAction::CabHook:
        case PseudoAction::CabPicker: return;
    }

    // While a modifier controls Bypass, the user gets an explanation and the value is not sent.
    if (ParamSender::BypassHeldByModifier(effectId, *control))
    {
        // The prompts service must be set by the time a Bypass change can arrive, because it is
        // dereferenced right below.
        jassert(m_services.prompts != nullptr);
        auto& prompts = *m_services.prompts;
        prompts.ShowMessage(app::UiPrompts::Icon::Info, "Corvane", kBypassModifierWarning, this);
        return;
    }
    m_sender.SendValue(effectId, *control, value);
}

void EffectEditorContent::SendTypedValue(LUMEffectParam* control)
{
    if (control == nullptr)
        return;
    const auto effectId = EffectIdOf(*control);
    // Without a device the newer firmware's features count as absent.
    const bool firmware31 = m_services.device != nullptr && m_services.device->Features().SupportsFw31A();
    // The sender gets both the control's own block and the block being edited, and reads the
    // channel of the control's block. Its result tells what kind of entry it met: an action button
    // and a device name are completed below, and any other outcome needs nothing more.
    const auto kind = m_sender.SendTypedNumber(effectId, m_effectId, *control, m_services.effects,
                                               static_cast<std::uint32_t>(CurrentChannelOf(effectId)), firmware31);
    if (kind == TypedOutcome::ActionButton)
        HandleActionButton(control);
    else if (kind == TypedOutcome::DeviceName)
        m_paramActions->SendDeviceName(control);
}

juce::uint16 EffectEditorContent::EffectIdOf(const LUMEffectParam& control) const
{
    return control.effectId != 0 ? control.effectId : m_effectId;
}
}
