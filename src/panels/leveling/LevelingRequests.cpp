/*
 * Translates a control's change code into the device command and value to send. Values and steps
 * carry true in the last field, a reset and a typed value false.
 */
#include "panels/leveling/LevelingRequests.h"
#include "comm/wire/CommandIds.h"
#include "controls/ParamChangeCode.h"

namespace panels::leveling
{
LevelingRequest ValueRequestOf(const ParamWireValue& wire)
{
    // The kind picks the command and the number passes unscaled: a fraction of 0.5 goes out as
    // kSetValueAsPanel with 0.5.
    if (wire.kind == ParamWireValue::Kind::Fraction)
        return { comm::CommandIds::kSetValueAsPanel, wire.value, true };
    return { comm::CommandIds::kSetValue, wire.value, true };
}

std::optional<LevelingRequest> RequestForChange(juce::uint32 changeCode, const ParamWireValue& wire,
                                                float typedValue)
{
    switch (changeCode)
    {
        case ButtonClicked:
        case ValueChanged: return ValueRequestOf(wire);
        // The plain step takes the Shift command, the alternate step the one without it.
        case StepUp: return LevelingRequest { comm::CommandIds::kStepUpShift, 0.0f, true };
        case StepUpAlternate: return LevelingRequest { comm::CommandIds::kStepUp, 0.0f, true };
        case StepDown: return LevelingRequest { comm::CommandIds::kStepDownShift, 0.0f, true };
        case StepDownAlternate: return LevelingRequest { comm::CommandIds::kStepDown, 0.0f, true };
        case DoubleClick: return LevelingRequest { comm::CommandIds::kResetValue, 0.0f, false };
        // Uses typedValue and ignores wire.
        case ValueTyped: return LevelingRequest { comm::CommandIds::kSetValue, typedValue, false };
        // An empty result tells the caller there is nothing to send.
        default: return std::nullopt;
    }
}
}
