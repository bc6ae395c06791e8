#pragma once
#include "controls/ParamBinding.h"
#include <optional>

namespace comm
{
class DeviceConversation;
}
namespace effects
{
class EffectManager;
}

namespace panels
{
// One parameter request a control's change sends.
struct ParamChangeRequest
{
    juce::uint32 command = 0;
    float value = 0.0f;
    bool coalesce = false;
};

// A control's value as it goes out: a position within its range (knob, slider, toggle) with command 82, an
// index or entry value (drop-down and every other control) with command 9.
ParamChangeRequest ValueRequestOf(const ParamWireValue& wire);

// What a change code of a parameter control sends: its value (2, 4), a step (5 to 8), the reset (9) or the
// typed value (10, already divided by the parameter's display scale); nothing for any other code.
std::optional<ParamChangeRequest> RequestForChange(juce::uint32 changeCode, const ParamWireValue& wire,
                                                   float typedValue);

// What a parameter control's change sends, as its listener heard it: the change code and, for a value change, the
// value sent. A typed value is divided by its parameter's display scale from the effect model first.
std::optional<ParamChangeRequest> RequestForControlChange(LUMEffectParam& control, juce::uint32 changeCode,
                                                          const ParamWireValue& wire,
                                                          const effects::EffectManager* effects);

// Sends a parameter control's change, as RequestForControlChange reads it, through the requests; a step marks the
// control's value request pending, so the next value poll waits for the device's answer.
void SendControlChange(LUMEffectParam& control, juce::uint32 changeCode, const ParamWireValue& wire,
                       const effects::EffectManager* effects, comm::DeviceConversation& requests);
}
