/*
 * Checks the list geometry with plain numbers: grid shape, cell positions and sizes, the areas
 * inside a cell, and scrolling. Expected values are worked out by hand from the inputs, except for
 * text, which is compared with CeilTextWidth so that the result does not hang on the font the
 * machine supplies. The layout functions get their inputs as arguments, so those tests share no
 * state. The auto-scroll gesture remembers earlier pointer positions and times, so its Update and
 * Tick calls depend on their order and on the clock values passed in.
 */
#include "controls/list/AutoScrollGesture.h"
#include "controls/list/ListLayout.h"
#include <gtest/gtest.h>

using namespace controls;

TEST(ListLayout, GridForModesAndCounts)
{
    struct Case
    {
        // These six go to ComputeGrid in this order. Mode 0 takes its rows from the viewport, so
        // 1024 cells over 4 rows need 256 columns. Mode 1 fixes the columns, so 10 cells over 3
        // need 4 rows. Mode 2 fixes the rows, so 11 cells over 5 need 3 columns.
        int mode, layoutCount, count, viewportHeight, scrollBar, cellHeight;
        int rows, columns;
    };
    const Case cases[] = {
        { 0, 0, 10, 130, 18, 26, 4, 3 }, // (130 - 18) / 26 = 4 rows, 12 cells
        { 0, 0, 1024, 130, 18, 26, 4, 256 }, { 0, 0, 10, 20, 18, 26, 1, 10 }, // never fewer than one row
        { 0, 0, 0, 130, 18, 26, 4, 0 },      { 1, 1, 10, 130, 18, 26, 10, 1 }, // one column holds everything
        { 1, 3, 10, 130, 18, 26, 4, 3 },     { 2, 5, 11, 130, 18, 26, 5, 3 },
        { 2, 0, 3, 130, 18, 26, 1, 3 }, // a layout count of 0 counts as 1
        { 0, 0, 4, 130, 18, 0, 112, 1 }, // a cell height of 0 counts as 1
        { 7, 2, 10, 130, 18, 26, 0, 0 }, // unknown mode: no grid
    };
    for (const auto& c : cases)
    {
        const auto grid = ComputeGrid(c.mode, c.layoutCount, c.count, c.viewportHeight, c.scrollBar, c.cellHeight);
        EXPECT_EQ(grid.rowsPerColumn, c.rows) << "mode " << c.mode << " count " << c.count;
        EXPECT_EQ(grid.columns, c.columns) << "mode " << c.mode << " count " << c.count;
    }
}

TEST(ListLayout, CellsSitColumnByColumnOnePixelLow)
{
    const GridShape grid { 4, 3 };
    // Indices run down a column before moving right: with 4 rows, index 4 is row 0 of column 1,
    // and row 3 of column 2 is 2 * 4 + 3 = 11.
    EXPECT_EQ(RowOf(4, grid.rowsPerColumn), 0);
    EXPECT_EQ(ColumnOf(4, grid.rowsPerColumn), 1);
    EXPECT_EQ(CellOrigin(0, 1, 90, 26), juce::Point<int>(90, 1));
    // x is 2 * 90 = 180 and y is 3 * 26 + 1 = 79.
    EXPECT_EQ(CellOrigin(3, 2, 90, 26), juce::Point<int>(180, 79));
    EXPECT_EQ(grid.IndexOf(3, 2), 11);
    EXPECT_FALSE(grid.Contains(4, 0));
    EXPECT_FALSE(grid.Contains(0, 3));
}

TEST(ListLayout, CellHeightRisesToTheTallestFontInUse)
{
    EXPECT_EQ(EffectiveCellHeight(12, 14.0f, 12.0f, 20.0f, false), 14);
    EXPECT_EQ(EffectiveCellHeight(12, 12.0f, 12.0f, 20.0f, true), 20) << "column font counts only with columns";
    EXPECT_EQ(EffectiveCellHeight(26, 14.0f, 12.0f, 20.0f, true), 26);
    // With no configured height the fonts decide, and 12.4 gives 12, not 13.
    EXPECT_EQ(EffectiveCellHeight(0, 12.4f, 0.0f, 0.0f, false), 12);
}

TEST(ListLayout, CellWidthFromContentAndFrame)
{
    ContentMeasures m;
    m.numberWidth = 20;
    m.nameWidth = 100;
    m.columnWidths = { 30, 18 };
    EXPECT_EQ(m.ContentWidth(), 168);
    const CellFrame narrow { 50, 24, 10, 4 };
    EXPECT_EQ(narrow.WidthFor(m), 10 + 24 + 4 + 168) << "content wider than configured widens the cell";
    const CellFrame wide { 300, 24, 0, 4 };
    EXPECT_EQ(wide.WidthFor(m), 24 + 4 + 300);
    // The scroll bar comes off first. At 150 only 132 remains, less than the content's 200, so the
    // content wins; two negative candidates end at 0.
    EXPECT_EQ(FitModeWidth(400, 18, 200), 382);
    EXPECT_EQ(FitModeWidth(150, 18, 200), 200) << "a fitted column never cuts its content";
    EXPECT_EQ(FitModeWidth(0, 18, -5), 0);
}

TEST(ListLayout, MeasuringItemsTakesTheWidestAndPadsColumns)
{
    const juce::Font font(12.0f);
    SLC_ITEM a, b;
    a.numberText = "1";
    a.name = "short";
    b.numberText = "1024";
    b.name = "a much longer name";
    SLC_COLUMN narrow, wide;
    narrow.text = "x";
    wide.text = "amp_pedal_cab";
    a.columns = { wide };
    b.columns = { narrow, narrow };
    // The null entry sits between two real items, so skipping it must not end the walk. The items
    // have one and two columns, and the result needs a width for both.
    const std::vector<const SLC_ITEM*> items { &a, nullptr, &b };
    const ListFonts fonts { font, font, font };
    juce::Array<int> minimum { 0, 40 };
    const auto m = MeasureItems(items, fonts, 26, minimum, 8);
    EXPECT_EQ(m.numberWidth, CeilTextWidth(font, "1024"));
    // The name is measured with a W appended, which leaves spare room behind it.
    EXPECT_EQ(m.nameWidth, CeilTextWidth(font, "a much longer nameW"));
    ASSERT_EQ(m.columnWidths.size(), 2u);
    EXPECT_EQ(m.columnWidths[0], CeilTextWidth(font, "amp_pedal_cab") + 8);
    EXPECT_EQ(m.columnWidths[1], 40 + 8) << "the minimum width holds";

    SLC_ITEM unnamed;
    const auto empty = MeasureItems({ &unnamed }, fonts, 26, {}, 8);
    EXPECT_EQ(empty.nameWidth, CeilTextWidth(font, "W")) << "an empty name still measures one W";
    EXPECT_EQ(empty.numberWidth, 0);
}

TEST(ListLayout, CellAreasLeftToRight)
{
    CellAreaInputs in;
    in.height = 26;
    in.imageAreaWidth = 24;
    in.badgeWidth = 10;
    in.columnPadding = 8;
    in.rightPadding = 4;
    in.numberWidth = 20;
    in.columnWidths = { 38, 8 };
    in.width = 200;
    const auto a = LayoutCellAreas(in);
    EXPECT_EQ(a.image, juce::Rectangle<int>(0, 0, 24, 26));
    EXPECT_EQ(a.badge, juce::Rectangle<int>(24, 0, 10, 26));
    EXPECT_EQ(a.number, juce::Rectangle<int>(34, 0, 20, 26));
    // The fixed parts take 104 of the 200 pixels, both columns' 46 included, so the name gets 96.
    const auto free = 200 - (46 + 34 + 20 + 4);
    EXPECT_EQ(a.name, juce::Rectangle<int>(54, 0, free, 26));
    ASSERT_EQ(a.columns.size(), 2);
    // The padding is part of the column's 38 and lies on its left, so the text starts at 158 and
    // is 30 wide.
    EXPECT_EQ(a.columns[0], juce::Rectangle<int>(54 + free + 8, 0, 30, 26));
    EXPECT_EQ(a.columns[1].getWidth(), 0) << "a column of padding only has no width";

    in.badgeWidth = 0;
    in.width = 10;
    const auto squeezed = LayoutCellAreas(in);
    EXPECT_TRUE(squeezed.badge.isEmpty());
    EXPECT_EQ(squeezed.number.getX(), 24);
    EXPECT_EQ(squeezed.name.getWidth(), 0) << "no negative name area";
}

TEST(ListLayout, OffsetKeepingACellInView)
{
    struct Case
    {
        int a, c, s, v, expected;
    };
    // The cell shows at offset plus position. In the second case that is -52 + 26 = -26, and
    // offset -26 brings it to 0. In the third the far edge is 90 + 26 = 116, 16 past the view,
    // hence -16.
    const Case cases[] = {
        { 0, 0, 26, 100, 0 }, // already visible
        { -52, 26, 26, 100, -26 }, // above the view: leading edge at the start
        { 0, 90, 26, 100, -16 }, // below the view: trailing edge at the end
        { -10, 40, 26, 100, -10 }, // inside: stays
        { 0, 30, 200, 100, -30 }, // larger than the view: leading edge at the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(OffsetToShow(c.a, c.c, c.s, c.v), c.expected) << c.a << " " << c.c;
}

TEST(ListLayout, AutoScrollStepsNearTheEdges)
{
    struct Case
    {
        juce::Point<int> p;
        bool fast;
        juce::Point<int> step;
    };
    const juce::Point<int> visible(400, 200);
    // Without the fast flag the step is capped at 18 across and 26 / 3 = 8 down, which is why the
    // first pair differs only in the flag.
    const Case cases[] = {
        { { 2, 100 }, false, { -18, 0 } }, { { 2, 100 }, true, { -28, 0 } }, // min(90, 30 - 2)
        { { 200, 190 }, false, { 0, 8 } }, // min(26 / 3, 26 - 10 + 1)
        { { 200, 190 }, true, { 0, 17 } }, { { 399, 0 }, false, { 18, -8 } },
        { { 200, 100 }, true, { 0, 0 } }, // away from the edges
        { { -1, 100 }, true, { 0, 0 } }, // outside the view
        { { 200, 200 }, true, { 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoScrollStep(c.p, visible, 90, 26, c.fast), c.step) << c.p.toString();
}

TEST(ListLayout, AutoScrollWaitsUntilThePointerMovedFarOrTimePassed)
{
    const juce::Point<int> cell(90, 26), visible(400, 200);
    AutoScrollGesture gesture;
    // Tick writes its answer here; starting at false proves that the first Tick sets it.
    bool keep = false;
    EXPECT_TRUE(gesture.Update({ 2, 100 }, 5000, false, cell, visible, false)) << "near an edge starts the timer";
    EXPECT_EQ(gesture.Tick(5030, cell, visible, true, keep), juce::Point<int>());
    EXPECT_TRUE(keep) << "waiting keeps the timer running";
    EXPECT_FALSE(gesture.Update({ 20, 100 }, 5100, false, cell, visible, true)) << "18 px is not far";
    EXPECT_EQ(gesture.Tick(5200, cell, visible, true, keep), juce::Point<int>());
    // At x 20 the step is 30 - 20 = 10, below the slow cap of 18.
    EXPECT_EQ(gesture.Tick(5300, cell, visible, true, keep), juce::Point<int>(-10, 0)) << "300 ms after the start";

    AutoScrollGesture moved;
    moved.Update({ 200, 100 }, 11000, false, cell, visible, false);
    // The 198 pixel move lifts the waiting time, so the Tick 80 ms after the start already
    // scrolls.
    moved.Update({ 2, 100 }, 11050, false, cell, visible, false);
    EXPECT_TRUE(moved.movedFar) << "more than 30 px sideways";
    EXPECT_EQ(moved.Tick(11080, cell, visible, true, keep), juce::Point<int>(-18, 0));

    // The last Update was 1150 ms ago, so the earlier long move no longer counts and the wait
    // starts afresh.
    moved.Update({ 2, 100 }, 12200, false, cell, visible, false);
    EXPECT_FALSE(moved.movedFar) << "a pause over a second begins a new gesture";
    EXPECT_EQ(moved.Tick(12230, cell, visible, true, keep), juce::Point<int>());

    moved.Update({ 200, 100 }, 12260, false, cell, visible, true);
    moved.Tick(12290, cell, visible, true, keep);
    EXPECT_FALSE(keep) << "away from the edges the timer stops";
    moved.Update({ 2, 100 }, 12300, false, cell, visible, false);
    moved.Tick(12330, cell, visible, false, keep);
    EXPECT_FALSE(keep) << "a hidden list stops the timer";
}
