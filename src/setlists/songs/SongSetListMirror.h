#pragma once
#include "effects/MirroredValue.h"
#include "setlists/songs/SongStore.h"
#include <array>

namespace setlists
{
// The dialog's picture of the device's song store: every value as its last reply brought it.
struct SongSetListMirror
{
    static constexpr size_t kActiveSetlist = 0;
    static constexpr size_t kFirstSetlistName = 1;
    static constexpr size_t kFirstSlot = 5;
    static constexpr size_t kCurrentSong = 0;
    static constexpr size_t kFirstSectionName = 1;
    static constexpr size_t kFirstSectionPreset = 7;
    static constexpr size_t kFirstSectionScene = 13;

    SongSetListMirror()
    {
        songEditor[kCurrentSong].value = -1;
        songEditor[kCurrentSong].previousValue = -1;
    }

    int ActiveSetlist() const
    {
        return juce::jlimit(0, kSetlistCount - 1, static_cast<int>(setlistBlock[kActiveSetlist].value));
    }
    int CurrentSong() const { return songEditor[kCurrentSong].value; }
    bool HasCurrentSong() const { return CurrentSong() >= 0 && CurrentSong() < kSongCount; }
    juce::int32 SlotValue(int slot) const { return setlistBlock[kFirstSlot + static_cast<size_t>(slot)].value; }

    effects::MirroredValue sceneOverride;
    // [0] the active setlist, [1..4] the setlist names, [5..36] the slots of the active setlist.
    std::array<effects::MirroredValue, 37> setlistBlock;
    std::array<effects::MirroredValue, kSongCount> songNames;
    // [0] the current song (-1: none), [1..6] section names, [7..12] preset values, [13..18] scene values.
    std::array<effects::MirroredValue, 19> songEditor;
};
}
