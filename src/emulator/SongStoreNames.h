#pragma once
#include "emulator/DeviceState.h"
#include <optional>

namespace emulator
{
// The Global block's song, section and setlist names: five parameters of two characters each (the first in the
// low byte). Reading the first parameter of a name as text answers the whole name.
std::optional<juce::String> StoredSongStoreName(const BlockState& global, int paramId);

// The songs and setlist a new device holds: a few named songs with sections, setlist 1 filled with them.
void SeedFactorySongs(DeviceState& state);
}
