/*
 * Checks that a list of 4400 items makes cell components only for the grid positions in view. The
 * list keeps one slot per position in its cell array, and a slot is null while its position is
 * scrolled away. Text and selection therefore have to live in the list and be put back into a
 * reused cell when its position returns. The tests scroll, refill, select and rename, then compare
 * the shown cells with that state.
 */
#include "controls/list/LumScrollableListCtrl.h"
#include <gtest/gtest.h>

namespace
{
// A picker-sized list of about as many cab items as the device holds.
class ListCellPool : public ::testing::Test
{
protected:
    ListCellPool()
    {
        list.UseFixedScrollBarThickness();
        list.grid.configuredCellWidth = 150;
        list.grid.configuredCellHeight = 22;
        for (int i = 0; i < 4400; ++i)
        {
            auto* item = owned.add(new SLC_ITEM());
            item->number = i;
            // Displayed numbers repeat after 640 items: indices 0 and 640 both show 001.
            item->numberText = juce::String(i % 640 + 1).paddedLeft('0', 3);
            item->name = "Cab " + juce::String(i);
            items.add(item);
        }
        list.SetItems(items);
    }

    // Rows and columns that can show at once, each counted one more for a cell cut at either edge.
    int MostCellsInView() const
    {
        const auto& viewport = const_cast<LumScrollableListCtrl&>(list).GetViewport();
        // For example, a view 100 high with cells of 22 divides to 4 rows; scrolled part-way it
        // can also cut one at the top and one at the bottom, so 6.
        const auto rows = viewport.getViewHeight() / list.sizes.cellHeight + 2;
        const auto columns = viewport.getViewWidth() / list.sizes.cellWidth + 2;
        return rows * columns;
    }

    std::vector<int> ShownPositions() const
    {
        std::vector<int> shown;
        for (int i = 0; i < list.cells.size(); ++i)
            if (list.cells[i] != nullptr)
                shown.push_back(i);
        return shown;
    }

    void ExpectShownCellsMatchTheirItems()
    {
        const auto view = list.GetViewport().getViewArea();
        for (auto i : ShownPositions())
        {
            const auto* cell = list.cells[i];
            // The grid can have more positions than items; those past the last item show an empty
            // name.
            EXPECT_EQ(cell->item.name, i < items.size() ? items[i]->name : juce::String()) << i;
            EXPECT_EQ(cell->getBounds(), list.CellBounds(i)) << i;
            EXPECT_TRUE(cell->getBounds().intersects(view)) << i;
            EXPECT_EQ(cell->selected, list.selection.IsSelected(i)) << i;
        }
    }

    LumScrollableListCtrl list { 0, 0, 1232, 671 };
    juce::OwnedArray<SLC_ITEM> owned;
    juce::Array<const SLC_ITEM*> items;
};
}

TEST_F(ListCellPool, OnlyThePositionsInViewHaveCellComponents)
{
    ASSERT_EQ(list.cells.size(), list.sizes.rowsPerColumn * list.sizes.columns);
    ASSERT_GE(list.cells.size(), 4400);
    const auto bound = MostCellsInView();
    EXPECT_LT(bound, 400);
    EXPECT_LE(list.GetArea().getNumChildComponents(), bound);
    EXPECT_FALSE(ShownPositions().empty());
    ExpectShownCellsMatchTheirItems();

    // The second offset lies past the end of the content, and the viewport clamps it so that the
    // last columns show.
    for (const auto x : { list.GetArea().getWidth() / 2 + 37, list.GetArea().getWidth() })
    {
        list.GetViewport().setViewPosition(x, 0);
        EXPECT_LE(list.GetArea().getNumChildComponents(), bound) << "cells are reused, never added, when scrolling";
        ExpectShownCellsMatchTheirItems();
    }

    list.SetItems(items);
    EXPECT_LE(list.GetArea().getNumChildComponents(), bound) << "a refill reuses the pool";
}

TEST_F(ListCellPool, StateOutOfViewSurvivesUntilItsCellComesBack)
{
    list.SetCellSelected(4000, true, true, false);
    EXPECT_EQ(list.cells[4000], nullptr);
    EXPECT_EQ(list.GetSelectedIndices(), juce::Array<int>({ 4000 }));
    EXPECT_TRUE(list.GetSelectedCells().isEmpty()) << "only cells in view are components";
    // There is no component at 4000 now, so the new name can only be stored in the list's own
    // item.
    list.UpdateItem(4000, [](SLC_ITEM& item) { item.name = "Renamed"; });
    EXPECT_EQ(list.ItemAt(4000)->name, "Renamed");

    list.EnsureIndexVisible(4000);
    auto* cell = list.cells[4000];
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->selected);
    EXPECT_EQ(cell->item.name, "Renamed");
    EXPECT_TRUE(list.GetViewport().getViewArea().contains(cell->getBounds()));

    list.keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_EQ(list.GetSelectedIndices(), juce::Array<int>({ 4001 }));
    ASSERT_NE(list.cells[4001], nullptr);
    EXPECT_TRUE(list.cells[4001]->selected);
    // Moving on to 4001 may have scrolled 4000 out of view, so its slot can be null here.
    if (auto* previous = list.cells[4000])
    {
        EXPECT_FALSE(previous->selected) << "the cell that lost the selection shows it";
    }
}
