/*
 * Fills the song picker's rows and finds the row it opens on. Items count songs from 0 while slot
 * values count from 1, and the two functions keep that difference between them.
 */
#include "setlists/songs/SongPickerItems.h"

namespace setlists
{
namespace
{
const juce::Colour kOddRow { 0xFFD5D5D5 };
const juce::Colour kEvenRow { 0xFFE2E2E2 };
}

std::vector<SLC_ITEM> SongPickerItems(const std::function<juce::String(int song)>& nameOf)
{
    std::vector<SLC_ITEM> items(static_cast<size_t>(kSongCount));
    for (int song = 0; song < kSongCount; ++song)
    {
        auto& item = items[static_cast<size_t>(song)];
        item.number = song;
        // The precision pads with zeros: song 0 shows as "001".
        item.numberText = juce::String::formatted("%0.3d  ", song + 1);
        item.name = nameOf(song).trimEnd();
        item.dragEnabled = false;
        item.hasBackground = true;
        item.backgroundColour = song % 2 == 1 ? kOddRow : kEvenRow;
    }
    return items;
}

int SongPickerCurrentItem(int slot, juce::int32 slotValue)
{
    if (slot < 0 || slot >= kSlotCount || slotValue < 1 || slotValue > kSongCount)
        return -1;
    // A slot value of 5 opens the picker on item 4.
    return slotValue - 1;
}
}
