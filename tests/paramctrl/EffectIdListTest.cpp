/*
 * Checks the walk over the effect ids of a grid plus extra ids, and the pacing of repeated
 * parameter requests. The walk's state lives in the cursor, not in the list.
 */
#include "paramctrl/EffectIdList.h"
#include "controls/ParamBinding.h"
#include <gtest/gtest.h>

using paramctrl::EffectIdCursor;
using paramctrl::EffectIdList;

namespace
{
juce::Array<device::GridCell> Cells(std::initializer_list<juce::uint16> ids)
{
    juce::Array<device::GridCell> cells;
    for (auto id : ids)
        cells.add({ id, 0 });
    return cells;
}

// Takes the cursor by value, so the caller's copy does not move.
std::vector<int> Walk(const EffectIdList& list, EffectIdCursor cursor)
{
    std::vector<int> ids;
    juce::uint16 id = 0;
    while (list.NextOutsideWindow(cursor, id))
        ids.push_back(id);
    return ids;
}
}

TEST(EffectIdList, RealBlocksSkipShuntsAndEmptyCells)
{
    EffectIdList list;
    list.SetCells(Cells({ 0, 0x401, 7, 0x43F, 12 }));
    list.AddExtraId(99);

    auto cursor = EffectIdCursor::RealBlocks();
    juce::uint16 id = 0;
    ASSERT_TRUE(list.NextOutsideWindow(cursor, id));
    EXPECT_EQ(id, 7);
    ASSERT_TRUE(list.NextOutsideWindow(cursor, id));
    EXPECT_EQ(id, 12);
    EXPECT_FALSE(list.NextOutsideWindow(cursor, id));
    EXPECT_EQ(cursor.position, 5);

    // Without a window the shunts and the extra id 99 are returned, but empty cells are still
    // skipped.
    EXPECT_EQ(Walk(list, { false, 0, false, 0, 0 }), (std::vector<int> { 0x401, 7, 0x43F, 12, 99 }));
    // Starts at cell 3, which holds 0x43F. That is 1087, the window's upper end, and the end is
    // included, so it is skipped.
    EXPECT_EQ(Walk(list, { false, 3, true, 1024, 1087 }), (std::vector<int> { 12, 99 }));

    EXPECT_TRUE(list.Contains(0x43F));
    EXPECT_FALSE(list.Contains(99)) << "extra ids are not cells";
    list.Clear();
    EXPECT_TRUE(Walk(list, { false, 0, false, 0, 0 }).empty());
}

TEST(EffectIdList, RequestPacing)
{
    ParamRequestTrack track;
    EXPECT_TRUE(track.ShouldSend(1000));
    EXPECT_FALSE(track.ShouldSend(2000));
    EXPECT_FALSE(track.ShouldSend(4000)) << "3000 ms have not passed yet";
    // 4001 - 1000 = 3001 ms. The refused calls did not move the stamp.
    EXPECT_TRUE(track.ShouldSend(4001)) << "a stale request is sent again";
    EXPECT_EQ(track.stampMs, 4001u);
    track.Clear();
    EXPECT_TRUE(track.ShouldSend(4002));
}
