#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// Why a preset save ended without the device storing the preset.
enum class SaveStop
{
    Disconnected,
    Refused,
    NoAnswer
};

// What the player reads when a preset save did not store the preset: which slot is unchanged, why, and how to
// save again. number is the slot as the editor numbers it; refusalCode the device's status when it refused.
juce::String PresetNotSavedText(int number, SaveStop why, juce::uint32 refusalCode);
}
