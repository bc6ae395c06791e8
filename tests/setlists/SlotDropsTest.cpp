/*
 * Checks how a drop on a setlist row becomes a state and then an ordered list of slot writes,
 * using slots whose value is 100 plus their index, so each expected value shows which slot it came
 * from.
 */
#include "setlists/songs/SlotDrops.h"
#include <gtest/gtest.h>

using namespace setlists;

namespace
{
SlotValues Numbered()
{
    SlotValues values {};
    for (int i = 0; i < kSlotCount; ++i)
        values[static_cast<size_t>(i)] = 100 + i;
    return values;
}
}

TEST(SlotDrops, DropStateFollowsThePointersThirdOfTheRow)
{
    struct Case
    {
        double fraction;
        int row;
        int state;
    };
    // Both edges of the middle third count as onto: 0.33 and 0.66. Row 31 is the last, so 0.95
    // there gives onto instead of after.
    const Case cases[] = {
        { 0.0, 5, kDropBefore }, { 0.32, 5, kDropBefore }, { 0.33, 5, kDropOnto },  { 0.5, 5, kDropOnto },
        { 0.66, 5, kDropOnto },  { 0.67, 5, kDropAfter },  { 0.95, 31, kDropOnto }, { 0.1, 31, kDropBefore },
    };
    for (const auto& c : cases)
        EXPECT_EQ(DropStateFor(c.fraction, c.row), c.state) << c.fraction << " row " << c.row;
}

TEST(SlotDrops, SongInsertedBeforeSlotFiveRewritesAllSlots)
{
    const auto writes = SongDropWrites(Numbered(), kDropBefore, 5, 7);
    ASSERT_EQ(writes.size(), 32u);
    // Slots ahead of the insertion are written too, with their values unchanged.
    EXPECT_EQ(writes[4], SlotWrite(4, 104));
    EXPECT_EQ(writes[5], SlotWrite(5, 7));
    EXPECT_EQ(writes[6], SlotWrite(6, 105));
    EXPECT_EQ(writes[31], SlotWrite(31, 130)); // the former slot 31 is gone
}

TEST(SlotDrops, SongDroppedOntoASlotReplacesOnlyThatSlot)
{
    EXPECT_EQ(SongDropWrites(Numbered(), kDropOnto, 5, 7), std::vector<SlotWrite>({ { 5, 7 } }));
    // After row 30 means slot 31, whose former 131 is dropped.
    EXPECT_EQ(SongDropWrites(Numbered(), kDropAfter, 30, 7).back(), SlotWrite(31, 7));
    EXPECT_TRUE(SongDropWrites(Numbered(), kDropOnto, -1, 7).empty());
}

TEST(SlotDrops, MovedSlotsRewriteOnlyTheRangeBetween)
{
    // The source comes first, then the target: 102 lands in slot 6 and 103 to 106 each move up
    // one.
    const auto below = SlotMoveWrites(Numbered(), kDropAfter, 2, 6);
    EXPECT_EQ(below, std::vector<SlotWrite>({ { 2, 103 }, { 3, 104 }, { 4, 105 }, { 5, 106 }, { 6, 102 } }));
    const auto above = SlotMoveWrites(Numbered(), kDropBefore, 6, 2);
    EXPECT_EQ(above, std::vector<SlotWrite>({ { 2, 106 }, { 3, 102 }, { 4, 103 }, { 5, 104 }, { 6, 105 } }));
    // Onto swaps the two slots, writing the source first.
    EXPECT_EQ(SlotMoveWrites(Numbered(), kDropOnto, 9, 4), std::vector<SlotWrite>({ { 9, 104 }, { 4, 109 } }));
    EXPECT_TRUE(SlotMoveWrites(Numbered(), kDropOnto, -1, 4).empty());
}
