#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// One row of a menu the device model describes for the GUI: an item, or a separator when id is 0.
struct PresetMenuItem
{
    int id = 0;
    juce::String text;
    bool enabled = true;
};

constexpr int kRecentPresetCommand = 2545;
constexpr int kClearRecentPresetsCommand = 2546;
}
