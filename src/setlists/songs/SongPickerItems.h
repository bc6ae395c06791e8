#pragma once
#include "controls/list/SLC_ITEM.h"
#include "setlists/songs/SongStore.h"
#include <functional>
#include <vector>

namespace setlists
{
// The song picker's rows: song i numbered "%0.3d" of i + 1 followed by two blanks, its name without trailing
// blanks, item number i, backgrounds alternating between two greys.
std::vector<SLC_ITEM> SongPickerItems(const std::function<juce::String(int song)>& nameOf);

// The item the picker opens on for a slot's value: the song it holds, or -1 for an empty slot or no slot.
int SongPickerCurrentItem(int slot, juce::int32 slotValue);
}
