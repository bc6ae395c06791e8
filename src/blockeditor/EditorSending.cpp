/*
 * Turns what the user does to the controls, and what the device manager broadcasts, into commands
 * for the device and updates of the editor. Change messages enter at changeListenerCallback, which
 * sorts them by source; those of parameter controls go on to DispatchParamChange, where the change
 * code picks a sending method. That method works out block, parameter, command and value and hands
 * them to SetParameter or QueueParameterSet, unless the control stands for an action of the
 * editor. A control whose effect id is 0 belongs to the edited block, so the sending methods fall
 * back on m_effectId.
 */
#include "blockeditor/EffectEditorContent.h"
#include "comm/wire/CommandIds.h"
#include "blockeditor/ParamSending.h"
#include "blockeditor/ValueRules.h"
#include "blockeditor/library/EditorLibrary.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/modifier/ModifierShortcuts.h"
#include "blockeditor/nammodel/EditorNamModels.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "controls/slider/LUMSliderBar.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"
#include "paramctrl/widgets/KvRotaryKnob.h"
#include "paramctrl/widgets/KvSliderComponent.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include "paramctrl/widgets/PivotCabControl.h"

namespace blockeditor
{
namespace
{
constexpr juce::uint32 kManageNamCommand = 1315;
const char* const kBypassModifierWarning =
    "This block's Bypass parameter is currently controlled by a modifier. Scene bypass states will have no effect "
    "until this modifier is removed.";

// The value and command a control sends for its current state.
WireValue WireValueOf(LUMEffectParam& control)
{
    // The angle is passed with the knob's own end stops, because knobs may sweep different arcs
    // and the angle alone does not tell the position.
    if (auto* knob = dynamic_cast<LUMRotaryKnob*>(&control))
        return KnobWireValue(knob->GetAngle(), knob->minAngle, knob->maxAngle);
    if (auto* slider = dynamic_cast<LUMSliderComponent*>(&control))
        return KnobWireValue(slider->GetValue(), 0.0f, 1.0f);
    // A bar's proportion goes out as it is with the panel command, without the conversion that
    // knobs and sliders share.
    if (auto* bar = dynamic_cast<LUMSliderBar*>(&control))
        return { comm::CommandIds::kSetValueAsPanel, bar->proportion };
    if (auto* toggle = dynamic_cast<paramctrl::KvToggleCtrl*>(&control))
        return ToggleWireValue(toggle->GetState() != 0);
    if (auto* dropDown = dynamic_cast<paramctrl::KvDropDownCtrl*>(&control))
        return PlainWireValue(dropDown->GetChosenId()); // the picked item, not the one still shown
    // Any control type not matched above sends its raw value, so a new type with a state of its
    // own needs a branch before this line.
    return PlainWireValue(control.GetRawValue());
}
}

// Sorts a change by its source, with the parameter controls last. The library and the header say
// whether the source was theirs, and a change they claim goes no further.
void EffectEditorContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_services.device != nullptr && source == m_services.device)
        return HandleDeviceStatus();
    if ((m_library != nullptr && m_library->HandleChange(source))
        || (m_header != nullptr && m_header->HandleChange(source)))
        return;
    for (int i = 0; i < 6; ++i)
        if (source == m_channelButtons[static_cast<size_t>(i)].get())
        {
            if (m_channelButtons[static_cast<size_t>(i)]->GetChangeCode() == ButtonClicked)
                ChannelButtonClicked(i);
            // Returns for the button's other change codes too, so that a channel button never
            // reaches the parameter dispatch below.
            return;
        }
    if (auto* control = dynamic_cast<LUMEffectParam*>(source))
        DispatchParamChange(control);
}

// Applies what ReactionToStatus decides for the device's current operation status. Only the cab
// picker step is limited to a change of status; the other steps run on each broadcast and must
// bear being repeated.
void EffectEditorContent::HandleDeviceStatus()
{
    const auto status = m_services.device->GetOperationStatus(nullptr, nullptr);
    const auto reaction = ReactionToStatus(status);
    if (reaction.cancelPending)
        CancelPending();
    if (reaction.setsEnabled)
        SetPanelEnabled(reaction.enabled);
    if (reaction.clearBlockInfo)
        ClearBlockInfo();
    if (reaction.requestBlockValues && m_effectId != 0)
        RequestPageValues();
    // The device model also broadcasts other changes with the last status still set.
    const bool fresh = status != m_lastStatus;
    // Stored before the cab step, so a broadcast that arrives during that step with the same
    // status no longer counts as fresh.
    m_lastStatus = status;
    if (fresh && reaction.cabPicker != CabPickerReopen::None)
        CabNamesChanged(reaction.cabPicker == CabPickerReopen::AfterImport);
    if (m_library != nullptr)
        m_library->HandleStatus(status);
    if (status == 24) // end of "Refresh NAM Models"
        m_namModels->RefreshPlayerModel();
    if (status == 16) // end of "Query All Param Definitions"
        RebuildPageForDefinitions();
}

void EffectEditorContent::PerformCommand(juce::uint32 commandId)
{
    if (m_header != nullptr)
        m_header->Perform(commandId);
}

// The button's index is the channel number sent, counted from 0: the third button selects channel
// 2. Without a device online or a block shown the click has no effect.
void EffectEditorContent::ChannelButtonClicked(int channel)
{
    if (m_services.device == nullptr || m_effectId == 0 || !m_services.device->IsDeviceOnline())
        return;
    m_services.device->SetChannel(m_effectId, static_cast<juce::uint16>(channel));
}

// Picks the action for a control's change code. A page tab is a control too, but it stands for no
// parameter: it never becomes the selected control, and its double click resets nothing.
void EffectEditorContent::DispatchParamChange(LUMEffectParam* control)
{
    const auto code = control->GetChangeCode();
    const bool tab = IsPageTab(control);
    // A control without a parameter id has nothing to send; tabs are let through because their
    // click is handled below.
    if (control->paramId == 0xFFFF && !tab)
        return;
    if (!tab)
        m_selectedControl = control;
    switch (code)
    {
        case Activated:
            // For a control that is not a tab, the editor's own action comes first; only when
            // there is none does the press go to the modifier shortcuts.
            if (tab)
                PageTabClicked(static_cast<LUMLabelComponent*>(control));
            else if (!HandleEditorAction(
                         control, RoutePseudoParameter(effects::EffectIdToBlockType(
                                                           control->effectId != 0 ? control->effectId : m_effectId),
                                                       control->paramId)))
                m_modifierShortcuts->ControlPressed(control);
            break;
        case ModifierRequested: m_modifierShortcuts->EditControlModifier(control); break;
        case ButtonClicked:
        case ValueChanged:
            SendControlValue(control);
            m_refreshPending = true;
            break;
        case StepUp:
        case StepUpAlternate:
        case StepDown:
        case StepDownAlternate:
            StepControlValue(control, code == StepUp || code == StepUpAlternate,
                             code == StepUpAlternate || code == StepDownAlternate);
            m_refreshPending = true;
            break;
        case DoubleClick:
            if (!tab)
            {
                ResetControlValue(control);
                m_refreshPending = true;
            }
            break;
        case ValueTyped:
            SendTypedValue(control);
            m_refreshPending = true;
            break;
        case SecondaryClicked: SendKnobSecondary(control); break;
        case ContextMenuRequested: ShowControlMenu(control); break;
        case PickerAction:
            // Parameter 0 of the NAM player's page opens the model manager through the header's
            // command, as its menu would be asked to; nothing is sent to the device here.
            if (control->GetChangeDetail() == 1
                && m_blockType == static_cast<juce::uint32>(kestrel::kBlockTypeNamPlayer) && control->paramId == 0)
                PerformCommand(kManageNamCommand);
            break;
        case EditCancelled:
        default: break;
    }
    // Pressing a control or using its picker does not by itself count as a change of the library's
    // block.
    if (code != Activated && code != PickerAction && m_library != nullptr)
        m_library->MarkLibraryBlockChanged();
}

// Sends a control's current state to its block. Three cases end before the normal send: the
// two-axis cab control, the editor's own actions, and a bypass that a modifier controls.
void EffectEditorContent::SendControlValue(LUMEffectParam* control)
{
    if (control == nullptr)
        return;
    // One drag moves two parameters. Each axis is queued under its own index, X as 0 and Y as 1,
    // and an axis without a parameter is left out. No undo manager is passed on this path.
    if (auto* pivot = dynamic_cast<paramctrl::PivotCabControl*>(control))
    {
        const auto id = control->effectId != 0 ? control->effectId : m_effectId;
        if (pivot->paramId != kNoParam)
            QueueParameterSet({ id, pivot->paramId, comm::CommandIds::kSetValueAsPanel, pivot->dragX }, 0);
        if (pivot->secondaryParamId != kNoParam)
            QueueParameterSet({ id, pivot->secondaryParamId, comm::CommandIds::kSetValueAsPanel, pivot->dragY }, 1);
        return;
    }
    const auto effectId = control->effectId != 0 ? control->effectId : m_effectId;
    const int blockType = effects::EffectIdToBlockType(effectId);
    auto wire = WireValueOf(*control);

    // The editor is asked first. The switch below is the default handling for an action it
    // declined, and only PseudoAction::None goes on to the parameter send.
    if (HandleEditorAction(control, RoutePseudoParameter(blockType, control->paramId)))
        return;
    switch (RoutePseudoParameter(blockType, control->paramId))
    {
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
        case PseudoAction::CabHook:
        case PseudoAction::CabPicker: return;
    }

    // A block has a bypass to guard only when it is a real block rather than a shunt and its type
    // names a bypass parameter; a negative bypassParam means none.
    const auto* info = effects::FindBlockTypeInfo(blockType);
    const bool hasBypass =
        effectId != 0 && !effects::IsNamedShuntId(effectId) && info != nullptr && info->bypassParam >= 0;
    // While a modifier controls the bypass, the user gets the explanation and the value is not
    // sent. The test relies on hasBypass having proved info non-null.
    if (hasBypass && control->paramId == info->bypassParam && control->modifierEnabled != 0)
    {
        auto& prompts = m_services.prompts != nullptr ? *m_services.prompts : app::UiPrompts::System();
        prompts.ShowMessage(app::UiPrompts::Icon::Info, "Corvane", kBypassModifierWarning, this);
        return;
    }
    SetParameter({ effectId, control->paramId, wire.command, wire.value }, true, &GetUndoManager());
}

// Sends a relative step, so the value field stays 0 and the command alone carries the direction
// and the size.
void EffectEditorContent::StepControlValue(LUMEffectParam* control, bool up, bool normalStep)
{
    if (control == nullptr)
        return;
    const auto effectId = control->effectId != 0 ? control->effectId : m_effectId;
    const int blockType = effects::EffectIdToBlockType(effectId);
    const auto* info = effects::FindBlockTypeInfo(blockType);
    auto paramId = control->paramId;
    // Ids at or past the type's parameter count are not parameters of the block, so the secondary
    // one is stepped instead. With a count of 40, ids 0 to 39 step themselves, while id 40 steps
    // secondaryParamId.
    if (info != nullptr && paramId >= info->paramCount)
        paramId = control->secondaryParamId;
    if (paramId == kNoParam)
        return;
    SetParameter({ effectId, paramId, StepCommand(blockType, paramId, up, normalStep), 0.0f }, true, &GetUndoManager());
}

// Asks the device for the reset instead of sending a default value, so no default has to be known
// here. The cab control resets both axes, queued as in SendControlValue.
void EffectEditorContent::ResetControlValue(LUMEffectParam* control)
{
    if (control == nullptr)
        return;
    const auto effectId = control->effectId != 0 ? control->effectId : m_effectId;
    if (auto* pivot = dynamic_cast<paramctrl::PivotCabControl*>(control))
    {
        if (pivot->paramId != kNoParam)
            QueueParameterSet({ effectId, pivot->paramId, comm::CommandIds::kResetValue, 0.0f }, 0);
        if (pivot->secondaryParamId != kNoParam)
            QueueParameterSet({ effectId, pivot->secondaryParamId, comm::CommandIds::kResetValue, 0.0f }, 1);
        return;
    }
    SetParameter({ effectId, control->paramId, comm::CommandIds::kResetValue, 0.0f }, false, &GetUndoManager());
}

// Sends a number or text typed into a control's field. ResolveTypedValue chooses the outcome from
// the block type, the parameter, the number, the parameter's definition and the firmware; the
// switch then carries it out.
void EffectEditorContent::SendTypedValue(LUMEffectParam* control)
{
    if (control == nullptr)
        return;
    const auto effectId = control->effectId != 0 ? control->effectId : m_effectId;
    const int blockType = effects::EffectIdToBlockType(effectId);
    const float number = control->GetNumericValue();
    TypedDefinition definition;
    std::shared_ptr<effects::ParamDefinition> paramDef;
    if (m_services.effects != nullptr)
        paramDef = m_services.effects->FindParamDef(effectId, control->paramId);
    // Without a definition the default TypedDefinition is passed on, and the typed value is still
    // resolved.
    if (paramDef != nullptr)
    {
        definition.known = true;
        definition.unitKind = paramDef->GetInfo().ValueKind();
    }
    const bool firmware31 = m_services.device != nullptr && m_services.device->SupportsFw31A();
    const auto outcome = ResolveTypedValue(blockType, control->paramId, number, definition, firmware31);
    switch (outcome.kind)
    {
        case TypedOutcome::Send:
            SetParameter({ effectId, control->paramId, outcome.command, outcome.value }, false, &GetUndoManager());
            break;
        case TypedOutcome::PitchHarmony:
        {
            const auto texts = paramDef != nullptr ? paramDef->GetValueTexts() : juce::StringArray();
            // The typed number is looked up among the parameter's value texts and the index found
            // is sent; without a definition there are no texts, and index 0 goes out.
            const auto index = paramDef != nullptr ? PitchHarmonyIndex(number, texts) : 0;
            SetParameter({ effectId, control->paramId, comm::CommandIds::kSetValue, static_cast<float>(index) }, false,
                         &GetUndoManager());
            break;
        }
        case TypedOutcome::LayoutName:
        {
            auto* readout = dynamic_cast<paramctrl::KvReadoutCtrl*>(control);
            if (readout == nullptr)
                break;
            juce::String text;
            readout->GetValueFieldText(text);
            text = text.trim();
            // The name fills 32 consecutive parameters with one character code each. "Lead" typed
            // at parameter 100 sends 76, 101, 97 and 100 to 100 through 103, then 0 to 104 through
            // 131; without those zeros the tail of a longer old name would remain. Text past 32
            // characters is cut off.
            for (int i = 0; i < 32; ++i)
            {
                const auto code = i < text.length() ? static_cast<float>(text[i]) : 0.0f;
                SetParameter(
                    { m_effectId, static_cast<juce::uint16>(control->paramId + i), comm::CommandIds::kSetValue, code },
                    false, nullptr);
            }
            break;
        }
        case TypedOutcome::StoreLocal:
            if (m_services.effects != nullptr)
            {
                // This outcome sends nothing: the value is only stored in the effect manager,
                // under the block's current channel.
                effects::ChannelParamValue stored;
                stored.effectId = effectId;
                stored.paramId = control->paramId;
                stored.value = outcome.value;
                m_services.effects->StoreChannelValue(static_cast<std::uint32_t>(CurrentChannelOf(effectId)), stored);
            }
            break;
        case TypedOutcome::ActionButton: HandleActionButton(control); break;
        case TypedOutcome::DeviceName: m_paramActions->SendDeviceName(control); break;
    }
}

// Sends a knob's second state, such as a switch on the same control, as 1 or 0 to its secondary
// parameter; knobs without one are ignored.
void EffectEditorContent::SendKnobSecondary(LUMEffectParam* control)
{
    auto* knob = dynamic_cast<LUMRotaryKnob*>(control);
    if (knob == nullptr || knob->secondaryParamId == kNoParam)
        return;
    const auto effectId = knob->effectId != 0 ? knob->effectId : m_effectId;
    SetParameter(
        { effectId, knob->secondaryParamId, comm::CommandIds::kSetValue, knob->GetSecondaryState() != 0 ? 1.0f : 0.0f },
        true, &GetUndoManager());
}
}
