/*
 * Turns a control's change code into a device command and value, then optionally sends it.
 * SendControlChange asks RequestForControlChange, which resolves typed values and leaves the
 * choice of command to RequestForChange. An empty optional means the change sends nothing.
 */
#include "panels/paramrequests/ParamChangeRequests.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/wire/CommandIds.h"
#include "controls/ParamChangeCode.h"
#include "effects/EffectManager.h"

namespace panels
{
ParamChangeRequest ValueRequestOf(const ParamWireValue& wire)
{
    if (wire.kind == ParamWireValue::Kind::Fraction)
        return { comm::CommandIds::kSetValueAsPanel, wire.value, true };
    return { comm::CommandIds::kSetValue, wire.value, true };
}

std::optional<ParamChangeRequest> RequestForChange(juce::uint32 changeCode, const ParamWireValue& wire,
                                                   float typedValue)
{
    switch (changeCode)
    {
        // A click sends the control's value just as a value change does.
        case ButtonClicked:
        case ValueChanged: return ValueRequestOf(wire);
        case StepUp: return ParamChangeRequest { comm::CommandIds::kStepUpShift, 0.0f, true };
        case StepUpAlternate: return ParamChangeRequest { comm::CommandIds::kStepUp, 0.0f, true };
        case StepDown: return ParamChangeRequest { comm::CommandIds::kStepDownShift, 0.0f, true };
        case StepDownAlternate: return ParamChangeRequest { comm::CommandIds::kStepDown, 0.0f, true };
        // The reset and typed values are not marked for coalescing, unlike values and steps.
        case DoubleClick: return ParamChangeRequest { comm::CommandIds::kResetValue, 0.0f, false };
        case ValueTyped: return ParamChangeRequest { comm::CommandIds::kSetValue, typedValue, false };
        default: return std::nullopt;
    }
}

std::optional<ParamChangeRequest> RequestForControlChange(LUMEffectParam& control, juce::uint32 changeCode,
                                                          const ParamWireValue& wire,
                                                          const effects::EffectManager* effects)
{
    float typed = 0.0f;
    if (changeCode == ValueTyped)
    {
        typed = control.GetNumericValue();
        // The display scale turns shown numbers into parameter values: 50 typed at a scale of 100
        // is sent as 0.5. Without a model or definition, or with a scale of zero, the number goes
        // out undivided, which also avoids a division by zero.
        if (const auto definition =
                effects != nullptr ? effects->FindParamDef(control.effectId, control.paramId) : nullptr)
            if (const auto scale = definition->GetInfo().third; scale != 0.0f)
                typed /= scale;
    }
    return RequestForChange(changeCode, wire, typed);
}

void SendControlChange(LUMEffectParam& control, juce::uint32 changeCode, const ParamWireValue& wire,
                       const effects::EffectManager* effects, comm::DeviceConversation& requests)
{
    const auto request = RequestForControlChange(control, changeCode, wire, effects);
    if (!request)
        return;
    // The range test relies on the four step codes being consecutive, 5 to 8; a code inserted
    // between them would be marked pending too.
    if (changeCode >= StepUp && changeCode <= StepDownAlternate)
        control.valueRequest.pending = true;
    requests.SetParameter({ control.effectId, control.paramId, request->command, request->value }, request->coalesce,
                          nullptr);
}
}
