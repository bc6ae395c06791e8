/*
 * Checks GridRecordFollower, which compares each offered preset record with the last one it took
 * and answers whether the grid must rebuild, only restore its selection, or do nothing. Preset
 * number, blocks and cables count as layout, the scene affects the selection alone, and name and
 * edited flag are ignored. A record offered during a drag is not taken, so it still counts as new
 * afterwards. The last test covers the separate label mode function.
 */
#include <gtest/gtest.h>
#include "mainwindow/requests/GridRecordFollower.h"

namespace
{
using namespace mainwindow::requests;

// Two calls with the same preset give equal records, which lets a test offer an unchanged one or
// alter a single field.
device::PresetStateBlock GridRecord(juce::uint32 preset)
{
    device::PresetStateBlock block;
    block.presetNumber = preset;
    block.cells[0].effectId = 37;
    block.cells[6].effectId = 58;
    block.cells[6].inputMask = 1;
    return block;
}

TEST(GridRecordFollower, FirstRecordRebuildsAndAnUnchangedOneDoesNothing)
{
    GridRecordFollower grid;
    EXPECT_FALSE(grid.HasRecord());
    EXPECT_EQ(grid.Take(GridRecord(4), false), GridTake::Rebuild);
    EXPECT_TRUE(grid.HasRecord());
    EXPECT_EQ(grid.Take(GridRecord(4), false), GridTake::Unchanged);
}

TEST(GridRecordFollower, LayoutChangesRebuildAndASceneChangeOnlyRestoresTheSelection)
{
    struct Case
    {
        const char* what;
        std::function<void(device::PresetStateBlock&)> change;
        GridTake expected;
    };
    // Each change touches one field of an otherwise equal record. The cable row turns input mask 1
    // into 3, which adds a second input bit and leaves the blocks alone.
    const Case cases[] = {
        { "another preset", [](auto& b) { b.presetNumber = 5; }, GridTake::Rebuild },
        { "a block inserted", [](auto& b) { b.cells[12].effectId = 62; }, GridTake::Rebuild },
        { "a cable drawn", [](auto& b) { b.cells[6].inputMask = 3; }, GridTake::Rebuild },
        { "another scene", [](auto& b) { b.scene = 3; }, GridTake::RestoreSelection },
        { "edited flag", [](auto& b) { b.edited = 1; }, GridTake::Unchanged },
        { "preset name", [](auto& b) { b.presetName = "Lead"; }, GridTake::Unchanged },
    };
    for (const auto& c : cases)
    {
        // A new follower for each case, so every change is measured against the same first record.
        GridRecordFollower grid;
        grid.Take(GridRecord(4), false);
        auto next = GridRecord(4);
        c.change(next);
        EXPECT_EQ(grid.Take(next, false), c.expected) << c.what;
        // The second offer shows that the first one was remembered, also where it only restored
        // the selection; otherwise the grid would react again on each tick.
        EXPECT_EQ(grid.Take(next, false), GridTake::Unchanged) << c.what << ", offered again";
    }
}

TEST(GridRecordFollower, DragDefersTheRecordToTheNextTick)
{
    GridRecordFollower grid;
    EXPECT_EQ(grid.Take(GridRecord(4), true), GridTake::Unchanged) << "not even the first record while dragging";
    EXPECT_FALSE(grid.HasRecord());
    EXPECT_EQ(grid.Take(GridRecord(4), false), GridTake::Rebuild);
    auto moved = GridRecord(4);
    moved.cells[12].effectId = 62;
    // The moved block is turned away while dragging and not stored. If it were, the next line
    // would find it unchanged and the grid would miss the move.
    EXPECT_EQ(grid.Take(moved, true), GridTake::Unchanged);
    EXPECT_EQ(grid.Take(moved, false), GridTake::Rebuild);

    // After Forget the very record taken last counts as the first again.
    grid.Forget();
    EXPECT_EQ(grid.Take(moved, false), GridTake::Rebuild);
}

// Without Alt a setting of 0 gives mode 0 and a setting of 1 gives mode 2; holding Alt swaps the
// two. Mode 1 is never expected.
TEST(GridRecordFollower, GlobalBlockLabelModeFlipsWhileAltIsHeld)
{
    EXPECT_EQ(GlobalBlockLabelMode(0, false), 0);
    EXPECT_EQ(GlobalBlockLabelMode(1, false), 2);
    EXPECT_EQ(GlobalBlockLabelMode(0, true), 2);
    EXPECT_EQ(GlobalBlockLabelMode(1, true), 0);
}
}
