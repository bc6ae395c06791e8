#pragma once
#include "setlists/songs/SongStore.h"
#include <utility>
#include <vector>

namespace setlists
{
// Where a drop on the setlist table lands: nothing, onto a row, before it or after it.
enum DropState
{
    kDropNone = 0,
    kDropOnto = 1,
    kDropBefore = 2,
    kDropAfter = 3
};

// The drop state for a pointer at fraction (0 at the row's top, 1 at its bottom) of a row; the last row has no
// "after" (its lower third counts as onto it).
int DropStateFor(double fraction, int row);

using SlotValues = std::array<juce::int32, kSlotCount>;
// One slot write: the slot index and its new value.
using SlotWrite = std::pair<int, juce::int32>;

// The slot writes for a song (slot value songValue) dropped on the setlist whose slots hold current.
std::vector<SlotWrite> SongDropWrites(const SlotValues& current, int dropState, int row, juce::int32 songValue);
// The slot writes for slot sourceRow dragged to row.
std::vector<SlotWrite> SlotMoveWrites(const SlotValues& current, int dropState, int sourceRow, int row);
}
