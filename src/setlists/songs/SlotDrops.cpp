/*
 * Works out where in a row a drop lands and which slots must be written as a result, leaving the
 * writing to the caller. Both write functions rearrange a copy of the current values and return
 * pairs of slot and new value.
 */
#include "setlists/songs/SlotDrops.h"
#include <algorithm>

namespace setlists
{
int DropStateFor(double fraction, int row)
{
    if (fraction < 0.33)
        return kDropBefore;
    // The last row has no zone for a drop after it: a song inserted there would be cut off at once
    // when SongDropWrites shortens the list to kSlotCount.
    if (fraction > 0.66 && row != kSlotCount - 1)
        return kDropAfter;
    return kDropOnto;
}

namespace
{
std::vector<SlotWrite> AllSlots(const std::vector<juce::int32>& values)
{
    std::vector<SlotWrite> writes;
    for (int i = 0; i < kSlotCount; ++i)
        writes.emplace_back(i, values[static_cast<size_t>(i)]);
    return writes;
}

bool IsSlot(int row)
{
    return row >= 0 && row < kSlotCount;
}
}

std::vector<SlotWrite> SongDropWrites(const SlotValues& current, int dropState, int row, juce::int32 songValue)
{
    std::vector<juce::int32> values(current.begin(), current.end());
    switch (dropState)
    {
        case kDropOnto:
            if (IsSlot(row))
                return { { row, songValue } };
            return {};
        case kDropBefore:
        case kDropAfter:
        {
            if (!IsSlot(row))
                return {};
            const int at = dropState == kDropBefore ? row : row + 1;
            // Later slots move down by one and the last value falls off: X before row 1 of A B C
            // gives A X B C.
            values.insert(values.begin() + at, songValue);
            values.resize(kSlotCount);
            return AllSlots(values);
        }
        // Any other state writes the current values back unchanged.
        default: return AllSlots(values);
    }
}

std::vector<SlotWrite> SlotMoveWrites(const SlotValues& current, int dropState, int sourceRow, int row)
{
    if (!IsSlot(sourceRow) || !IsSlot(row))
        return {};
    std::vector<juce::int32> values(current.begin(), current.end());
    const auto s = static_cast<size_t>(sourceRow);
    const auto r = static_cast<size_t>(row);
    if (dropState == kDropOnto)
        return { { sourceRow, values[r] }, { row, values[s] } };
    if (dropState == kDropBefore || dropState == kDropAfter)
    {
        const int at = dropState == kDropBefore ? row : row + 1;
        values.insert(values.begin() + at, current[s]);
        // The inserted copy pushes the source down by one unless the source lies before it. Moving
        // row 1 after row 4 in A B C D E F has at 5 and gives A B C D E B F; erasing row 1 leaves
        // A C D E B F. Moving row 4 before row 1 erases row 5 instead.
        values.erase(values.begin() + (sourceRow < at ? sourceRow : sourceRow + 1));
    }
    std::vector<SlotWrite> writes;
    // Slots outside the span of the two rows keep their values, so both examples write rows 1 to 4
    // only.
    for (int i = std::min(sourceRow, row); i <= std::max(sourceRow, row); ++i)
        writes.emplace_back(i, values[static_cast<size_t>(i)]);
    return writes;
}
}
