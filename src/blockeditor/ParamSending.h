#pragma once
#include "controls/ParamBinding.h"
#include <juce_core/juce_core.h>
#include "comm/wire/CommandIds.h"
#include <cstdint>

namespace blockeditor
{
constexpr std::uint16_t kNoParam = 0xFFFF;

// The editor's own actions behind parameter ids that the device does not have.
enum class PseudoAction
{
    None,
    AmpHook,
    CabHook,
    GraphicEqHook,
    CabPicker,
    TapLearn,
    TapLearnReset,
    SceneValuesAll,
    PresetFcModesAll,
    ActionButton,
    MidiBlockTest,
    GlobalScale
};
PseudoAction RoutePseudoParameter(int blockType, std::uint16_t paramId);

// The step command for a key or wheel step; the Synth's shift parameters always step by the Shift step.
std::uint32_t StepCommand(int blockType, std::uint16_t paramId, bool up, bool normalStep);

// A parameter's definition as far as typed numbers need it.
struct TypedDefinition
{
    bool known = false;
    int unitKind = 0;
    float displayScale = 0.0f;
};

// What a typed number does.
struct TypedOutcome
{
    enum Kind
    {
        Send, // send command and value
        StoreLocal, // keep value as the parameter's normalized value, send nothing
        ActionButton, // the Tone Match action
        DeviceName, // the device name readout
        LayoutName, // a foot-controller layout name: the readout's text goes out character by character
        PitchHarmony // the index of the matching value text goes out with command 9
    };
    Kind kind = Send;
    std::uint32_t command = comm::CommandIds::kSetValue;
    float value = 0.0f;
};
TypedOutcome ResolveTypedValue(int blockType, std::uint16_t paramId, float number, const TypedDefinition& definition,
                               bool firmware31);

// The index sent for a typed pitch harmony: the first text whose leading integer is the truncated number;
// the last index when the last text's integer is below it; else 0.
int PitchHarmonyIndex(float number, const juce::StringArray& texts);
}
