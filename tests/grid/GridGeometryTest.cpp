/*
 * Checks the arithmetic that turns grid cells into pixels, the reading of cables out of the input
 * masks, and the comparison that decides how much of the grid to redo. The expected pixels follow
 * from the block size and spacing set in ShippedGeometry.
 */
#include "grid/CableRouting.h"
#include "grid/GridGeometry.h"
#include "grid/GridTypes.h"
#include <gtest/gtest.h>

namespace
{
grid::GridGeometry ShippedGeometry()
{
    grid::GridGeometry geometry;
    geometry.gridBlock = { 21, 11, 55, 41 };
    geometry.spacingX = 91;
    geometry.spacingY = 60;
    geometry.inputJackSize = { 16, 15 };
    geometry.outputJackSize = { 16, 15 };
    return geometry;
}
}

TEST(GridGeometry, CellsJacksAndCableEndsOfTheShippedSkin)
{
    const auto geometry = ShippedGeometry();
    EXPECT_EQ(geometry.BlockBounds(5, 13), juce::Rectangle<int>(1204, 311, 55, 41));
    EXPECT_EQ(geometry.BlockBounds(5, 13).getRight(), 1259);
    // A jack overlaps its block by one pixel: the input starts at 1204 - 16 + 1 = 1189 and the
    // output at 21 + 55 - 1 = 75. Both sit 12 below the block's top.
    EXPECT_EQ(geometry.InputJackBounds(5, 13), juce::Rectangle<int>(1189, 323, 16, 15));
    EXPECT_EQ(geometry.OutputJackBounds(0, 0), juce::Rectangle<int>(75, 23, 16, 15));
    EXPECT_EQ(geometry.HalfHeight(), 20);
    EXPECT_EQ(geometry.CableStart(2, 4), juce::Point<int>(21 + 55 + 4 * 91, 11 + 2 * 60 + 20));
    EXPECT_EQ(geometry.CableEnd(3, 5), juce::Point<int>(21 + 5 * 91, 11 + 3 * 60 + 20));
    EXPECT_EQ(geometry.CableStart(0, -1), juce::Point<int>(0, 0)) << "a cell outside the grid sits at the corner";
    EXPECT_EQ(geometry.CableEnd(6, 0), juce::Point<int>(0, 0));
}

TEST(GridGeometry, HalfHeightRoundsToEven)
{
    grid::GridGeometry geometry;
    // Ties go to the even number: 41 / 2 = 20.5 gives 20, but 43 / 2 = 21.5 gives 22.
    const struct
    {
        int height, half;
    } cases[] = { { 41, 20 }, { 43, 22 }, { 40, 20 }, { 1, 0 }, { 3, 2 } };
    for (const auto& c : cases)
    {
        geometry.gridBlock = { 0, 0, 10, c.height };
        EXPECT_EQ(geometry.HalfHeight(), c.half) << c.height;
    }
}

TEST(GridGeometry, CableBoundsKeepTwiceTheHalfThicknessAsMargin)
{
    // Half the thickness is rounded to even and then doubled: 2 gives 1 and a margin of 2, while 3
    // (1.5) and 5 (2.5) both give 2 and a margin of 4. The margin goes above and below, not to the
    // sides.
    EXPECT_EQ(grid::CableBounds({ 100, 50 }, { 190, 80 }, 2.0f), juce::Rectangle<int>(100, 48, 90, 34));
    EXPECT_EQ(grid::CableBounds({ 190, 80 }, { 100, 50 }, 3.0f), juce::Rectangle<int>(100, 46, 90, 38));
    EXPECT_EQ(grid::CableBounds({ 100, 50 }, { 190, 50 }, 5.0f), juce::Rectangle<int>(100, 46, 90, 8));
}

TEST(GridGeometry, SelectorSlotsAreRelativeAlongTheStripOnly)
{
    const auto geometry = ShippedGeometry();
    // The origin is taken off x for columns, 21 - 10 = 11, and off y for rows, 11 - 1 = 10; the
    // other axis keeps its grid position.
    const auto columns = geometry.SelectorSlots(false, { 10, 360 });
    ASSERT_EQ(columns.size(), 14);
    EXPECT_EQ(columns[0], juce::Rectangle<int>(11, 11, 55, 41));
    EXPECT_EQ(columns[13], juce::Rectangle<int>(11 + 13 * 91, 11, 55, 41));
    const auto rows = geometry.SelectorSlots(true, { 0, 1 });
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[5], juce::Rectangle<int>(21, 10 + 5 * 60, 55, 41));
}

TEST(CableRouting, ConnectionBitsBecomeCablesFromThePreviousColumn)
{
    grid::GridCells cells {};
    cells[2 + 3 * 6].inputMask = 0x21; // bits 0 and 5 at cell (2, 3)
    cells[4 + 0 * 6].inputMask = 0x3F; // column 0 has no previous column
    cells[1 + 13 * 6].inputMask = 0x02;
    // Bit n of a mask means that row n of the column before feeds the cell. The four numbers of a
    // cable are source row and column, then target row and column.
    const auto cables = grid::BuildCables(cells);
    ASSERT_EQ(cables.size(), 3u);
    EXPECT_EQ(cables[0], (grid::GridCable { 0, 2, 2, 3 }));
    EXPECT_EQ(cables[1], (grid::GridCable { 5, 2, 2, 3 }));
    EXPECT_EQ(cables[2], (grid::GridCable { 1, 12, 1, 13 }));
    EXPECT_TRUE(grid::HasCable(cables, 5, 2, 2, 3));
    EXPECT_FALSE(grid::HasCable(cables, 4, 2, 2, 3));
    EXPECT_TRUE(grid::BuildCables(grid::GridCells {}).empty());
}

TEST(PresetGridRecord, ComparisonDecidesBetweenRebuildAndReselection)
{
    grid::PresetGridRecord current;
    current.presetNumber = 4;
    current.scene = 1;
    current.cells[7].effectId = 58;

    auto sceneOnly = current;
    sceneOnly.scene = 2;
    auto otherPreset = current;
    otherPreset.presetNumber = 5;
    auto otherCells = current;
    otherCells.cells[8].inputMask = 1;
    auto editedOnly = current;
    editedOnly.edited = 1;

    // Without an earlier record even an equal one needs a full rebuild. The edited flag counts as
    // no change, and a new scene alone just redoes the selection.
    EXPECT_EQ(grid::CompareRecords(false, current, current), grid::RecordChange::Rebuild);
    EXPECT_EQ(grid::CompareRecords(true, current, current), grid::RecordChange::None);
    EXPECT_EQ(grid::CompareRecords(true, current, editedOnly), grid::RecordChange::None);
    EXPECT_EQ(grid::CompareRecords(true, current, sceneOnly), grid::RecordChange::SelectionOnly);
    EXPECT_EQ(grid::CompareRecords(true, current, otherPreset), grid::RecordChange::Rebuild);
    EXPECT_EQ(grid::CompareRecords(true, current, otherCells), grid::RecordChange::Rebuild);
}
