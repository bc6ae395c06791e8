#pragma once
#include <juce_core/juce_core.h>

namespace online::exchange
{
// Where a preset chosen in the location picker is stored: its index in the device's preset list, 128 presets
// to a bank. A negative index names the first location.
struct PresetLocation
{
    juce::uint8 bank = 0;
    juce::uint8 slot = 0;
};
PresetLocation PresetLocationOf(int index);

// Where a cab chosen in the location picker is stored: the picker names it by bank * 1024 + slot.
struct CabLocation
{
    int bank = 0;
    int slot = 0;
};
CabLocation CabLocationOf(int identifier);
}
