/*
 * Turns what is done to a control into sets for the device, along two paths. A control of one
 * parameter goes through ParameterAction::Record with the undo manager, while one that sets two
 * parameters queues them in slots 0 and 1 without it. A typed number is first resolved, and the
 * kind of the outcome decides whether it is sent, stored in the effect model or left to the
 * caller.
 */
#include "blockeditor/ParamSender.h"
#include "comm/engine/ParameterAction.h"
#include "comm/wire/CommandIds.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace
{
// Characters in a layout name, each of which has a parameter id of its own.
constexpr int kLayoutNameLength = 32;
}

WireValue WireValueOf(const ParamWireValue& value)
{
    // The number itself passes unchanged; the command alone tells a fraction from a plain value.
    return { value.kind == ParamWireValue::Kind::Fraction ? comm::CommandIds::kSetValueAsPanel
                                                          : comm::CommandIds::kSetValue,
             value.value };
}

void ParamSender::SendValue(juce::uint16 effectId, LUMEffectParam& control, const ParamWireValue& value)
{
    const auto first = WireValueOf(value);
    if (!control.SetsTwoParams())
    {
        comm::ParameterAction::Record(m_requests, { effectId, control.paramId, first.command, first.value }, true,
                                      m_undo);
        return;
    }
    // The first value is the one handed in, but the second is read from the control now, so the
    // control must already hold its current state.
    const auto second = WireValueOf(control.GetSecondaryWireValue());
    // Either half may be absent; the other is still queued, in its usual slot.
    if (control.paramId != kNoParam)
        m_requests.QueueParameterSet({ effectId, control.paramId, first.command, first.value }, 0);
    if (control.secondaryParamId != kNoParam)
        m_requests.QueueParameterSet({ effectId, control.secondaryParamId, second.command, second.value }, 1);
}

void ParamSender::Step(juce::uint16 effectId, LUMEffectParam& control, bool up, bool normalStep)
{
    const int blockType = effects::EffectIdToBlockType(effectId);
    const auto* info = effects::FindBlockTypeInfo(blockType);
    auto paramId = control.paramId;
    // With a paramCount of 40, id 39 steps itself, while id 40 gives way to the secondary
    // parameter. For a block type without info the control's own id is kept.
    if (info != nullptr && paramId >= info->paramCount)
        paramId = control.secondaryParamId;
    if (paramId == kNoParam)
        return;
    // The direction and size of the step lie in the command, so the value is always 0.
    comm::ParameterAction::Record(
        m_requests, { effectId, paramId, StepCommand(blockType, paramId, up, normalStep), 0.0f }, true, m_undo);
}

void ParamSender::Reset(juce::uint16 effectId, LUMEffectParam& control)
{
    if (!control.SetsTwoParams())
    {
        // The command asks for the default, so the 0 sent with it is not the value the parameter
        // ends up with.
        comm::ParameterAction::Record(m_requests, { effectId, control.paramId, comm::CommandIds::kResetValue, 0.0f },
                                      false, m_undo);
        return;
    }
    if (control.paramId != kNoParam)
        m_requests.QueueParameterSet({ effectId, control.paramId, comm::CommandIds::kResetValue, 0.0f }, 0);
    if (control.secondaryParamId != kNoParam)
        m_requests.QueueParameterSet({ effectId, control.secondaryParamId, comm::CommandIds::kResetValue, 0.0f }, 1);
}

void ParamSender::SendSecondary(juce::uint16 effectId, LUMEffectParam& control)
{
    if (control.secondaryParamId == kNoParam)
        return;
    // Every state other than 0 counts as on: a state of 2 is sent as 1.
    const float on = control.GetSecondaryState() != 0 ? 1.0f : 0.0f;
    comm::ParameterAction::Record(m_requests, { effectId, control.secondaryParamId, comm::CommandIds::kSetValue, on },
                                  true, m_undo);
}

void ParamSender::SendTyped(juce::uint16 effectId, juce::uint16 layoutEffectId, LUMEffectParam& control,
                            const TypedOutcome& outcome, float number, const juce::StringArray& valueTexts)
{
    switch (outcome.kind)
    {
        case TypedOutcome::Send:
            comm::ParameterAction::Record(m_requests, { effectId, control.paramId, outcome.command, outcome.value },
                                          false, m_undo);
            break;
        case TypedOutcome::PitchHarmony:
        {
            // What goes out is the index found for the number among valueTexts, not the number
            // typed.
            const auto index = static_cast<float>(PitchHarmonyIndex(number, valueTexts));
            comm::ParameterAction::Record(m_requests, { effectId, control.paramId, comm::CommandIds::kSetValue, index },
                                          false, m_undo);
            break;
        }
        case TypedOutcome::LayoutName:
        {
            if (!control.HasValueField())
                break;
            juce::String text;
            control.GetValueFieldText(text);
            text = text.trim();
            // All 32 positions are written, so a shorter name leaves nothing of a longer one
            // behind: "Lead" sends four character codes and then 28 zeros. Text beyond 32
            // characters is cut off. These sets get no undo manager.
            for (int i = 0; i < kLayoutNameLength; ++i)
            {
                const auto code = i < text.length() ? static_cast<float>(text[i]) : 0.0f;
                m_requests.SetParameter({ layoutEffectId, static_cast<juce::uint16>(control.paramId + i),
                                          comm::CommandIds::kSetValue, code },
                                        false, nullptr);
            }
            break;
        }
        // Nothing is sent for these. SendTypedNumber stores the local value itself, and the other
        // two are left to its caller.
        case TypedOutcome::StoreLocal:
        case TypedOutcome::ActionButton:
        case TypedOutcome::DeviceName: break;
    }
}

TypedOutcome::Kind ParamSender::SendTypedNumber(juce::uint16 effectId, juce::uint16 layoutEffectId,
                                                LUMEffectParam& control, effects::EffectManager* effects,
                                                std::uint32_t channel, bool firmware31)
{
    const float number = control.GetNumericValue();
    TypedDefinition definition;
    const auto paramDef = effects != nullptr ? effects->FindParamDef(effectId, control.paramId) : nullptr;
    // Without an effect model or a definition the number is still resolved, with definition left
    // at its defaults.
    if (paramDef != nullptr)
    {
        definition.known = true;
        definition.unitKind = paramDef->GetInfo().ValueKind();
    }
    const auto outcome =
        ResolveTypedValue(effects::EffectIdToBlockType(effectId), control.paramId, number, definition, firmware31);
    switch (outcome.kind)
    {
        case TypedOutcome::Send:
        case TypedOutcome::PitchHarmony:
        case TypedOutcome::LayoutName:
            SendTyped(effectId, layoutEffectId, control, outcome, number,
                      paramDef != nullptr ? paramDef->GetValueTexts() : juce::StringArray());
            break;
        case TypedOutcome::StoreLocal:
            // A local value goes into the model's channel and not to the device. With null effects
            // it is kept nowhere, yet the kind returned is still StoreLocal.
            if (effects != nullptr)
            {
                effects::ChannelParamValue stored;
                stored.effectId = effectId;
                stored.paramId = control.paramId;
                stored.value = outcome.value;
                effects->StoreChannelValue(channel, stored);
            }
            break;
        case TypedOutcome::ActionButton:
        case TypedOutcome::DeviceName: break;
    }
    // The caller needs the kind even when nothing was sent, since it tells which action remains to
    // be done.
    return outcome.kind;
}

bool ParamSender::BypassHeldByModifier(juce::uint16 effectId, const LUMEffectParam& control)
{
    const auto* info = effects::FindBlockTypeInfo(effects::EffectIdToBlockType(effectId));
    // A negative bypassParam means the block type has no bypass. The null test on info also guards
    // its use in the return below, which is reached only when hasBypass is true.
    const bool hasBypass =
        effectId != 0 && !effects::IsNamedShuntId(effectId) && info != nullptr && info->bypassParam >= 0;
    return hasBypass && control.paramId == info->bypassParam && control.modifierEnabled != 0;
}
}
