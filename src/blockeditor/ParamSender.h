#pragma once
#include "blockeditor/ParamSending.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/ParamBinding.h"

namespace effects
{
class EffectManager;
}

namespace blockeditor
{
// What a control's value becomes on the wire.
struct WireValue
{
    std::uint32_t command = comm::CommandIds::kSetValue;
    float value = 0.0f;
};

// A widget's value with the command that sets it: a fraction sets the normalized value, an index the value.
WireValue WireValueOf(const ParamWireValue& value);

// Turns what the player does to a parameter widget into the device's parameter sets: the widget's value, a step,
// a reset to the default, the knob's switch and a typed number. Sets the player can undo go to the undo manager.
// Message thread only.
class ParamSender
{
public:
    ParamSender(comm::DeviceConversation& requests, juce::UndoManager& undo) : m_requests(requests), m_undo(undo) {}

    // The widget's value as it posted it; a widget that sets two parameters queues both, each in its own slot (the
    // second value its own).
    void SendValue(juce::uint16 effectId, LUMEffectParam& control, const ParamWireValue& value);
    // A step up or down; past the block's parameters the widget's secondary parameter steps.
    void Step(juce::uint16 effectId, LUMEffectParam& control, bool up, bool normalStep);
    // Back to the parameter's default (both parameters of a two-parameter widget).
    void Reset(juce::uint16 effectId, LUMEffectParam& control);
    // The secondary parameter takes the switch's state.
    void SendSecondary(juce::uint16 effectId, LUMEffectParam& control);
    // A typed number as resolved: sent as it is, as the pitch harmony's index among valueTexts, or, for a layout
    // name, the widget's text character by character to layoutEffectId. Other outcomes send nothing.
    void SendTyped(juce::uint16 effectId, juce::uint16 layoutEffectId, LUMEffectParam& control,
                   const TypedOutcome& outcome, float number, const juce::StringArray& valueTexts);
    // Whether control is effectId's bypass while a modifier drives it: then scenes cannot bypass the block.
    static bool BypassHeldByModifier(juce::uint16 effectId, const LUMEffectParam& control);
    // The widget's typed number, resolved against the parameter's definition (effects may be null) and sent, or
    // kept as the parameter's value on channel; the outcome's kind, for the actions the editor performs.
    TypedOutcome::Kind SendTypedNumber(juce::uint16 effectId, juce::uint16 layoutEffectId, LUMEffectParam& control,
                                       effects::EffectManager* effects, std::uint32_t channel, bool firmware31);

private:
    comm::DeviceConversation& m_requests;
    juce::UndoManager& m_undo;
};
}
