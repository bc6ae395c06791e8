#pragma once
#include <juce_core/juce_core.h>
#include "app/AppCommandIds.h"

namespace device
{
// One row of a menu the device model describes for the GUI: an item, or a separator when id is 0.
struct PresetMenuItem
{
    int id = 0;
    juce::String text;
    bool enabled = true;
};

constexpr int kRecentPresetCommand = app::cmd::kRecentPreset;
constexpr int kClearRecentPresetsCommand = app::cmd::kClearRecentPresets;
}
