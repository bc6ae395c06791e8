/*
 * Exercises list cells through the list that owns them: presses, images, the name editor, styles,
 * column entries and keyboard moves. The tests own the items and hand the list an array of
 * pointers to them. In tests using the fixture, a log attached to each cell catches the action
 * code it posts, along with a flag for the hot area.
 */
#include "controls/list/LumScrollableListCtrl.h"
#include "TestDrawables.h"
#include "support/PostedChangeLog.h"
#include <gtest/gtest.h>

using namespace controls;

namespace
{
juce::MouseEvent Press(juce::Component& c, juce::Point<float> at, juce::ModifierKeys mods, int clicks)
{
    // Press position and current position are the same, so the event never looks like a drag.
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &c, &c, now, at, now, clicks, false);
}

// A list of 6 cells (4 rows) with an image area of 24 pixels; item 1 has an image of its own.
struct Fixture
{
    Fixture()
    {
        // The sizes are set before SetItems so that the cells are laid out with them.
        list.grid.configuredCellWidth = 120;
        list.grid.configuredCellHeight = 26;
        list.grid.imageAreaWidth = 24;
        for (int i = 0; i < 6; ++i)
        {
            auto* item = owned.add(new SLC_ITEM());
            item->number = i;
            item->numberText = juce::String(i);
            item->name = "Item " + juce::String(i);
            items.add(item);
        }
        // The image is assigned before the list sees the items, so no later refresh is needed.
        owned[1]->image = controlstest::Square(16);
        owned[1]->showImage = true;
        list.SetItems(items);
        // The logs hear the cells in the list's place.
        for (auto* cell : list.cells)
            actions.push_back(std::make_unique<testsupport::PostedChangeLog<int, bool>>(*cell));
    }
    // The last action a cell told, and whether it was in the hot area.
    int Action(int index, bool& hot)
    {
        const auto [action, inHotArea] = actions[(size_t) index]->Last();
        hot = inHotArea;
        return action;
    }

    // Members are destroyed in reverse order, so the logs go first, while the cells they are
    // attached to still exist.
    LumScrollableListCtrl list { 0, 0, 400, 122 };
    juce::OwnedArray<SLC_ITEM> owned;
    juce::Array<const SLC_ITEM*> items;
    std::vector<std::unique_ptr<testsupport::PostedChangeLog<int, bool>>> actions;
};
}

TEST(Cell, PressesBecomeActionCodes)
{
    Fixture f;
    struct Case
    {
        int cell;
        float x;
        int mods;
        int clicks;
        int action;
        bool hot;
    };
    // The hot area is the 24 pixel image area of a cell that shows an image: x 5 lies inside it
    // and x 60 outside. A double click reports no hot area even at x 5. Cell 6 comes after the six
    // items and is therefore blank.
    const Case cases[] = {
        { 0, 5.0f, 0, 1, CellPress, false }, // no image: the image area is no hot area
        { 1, 5.0f, 0, 1, CellPress, true },
        { 1, 60.0f, 0, 1, CellPress, false },
        { 1, 5.0f, 0, 2, CellActivate, false }, // double click
        { 1, 5.0f, juce::ModifierKeys::rightButtonModifier, 1, CellMenuPress, true },
        { 6, 5.0f, 0, 1, CellNoAction, false }, // blank cell
    };
    for (const auto& c : cases)
    {
        auto* cell = f.list.cells[c.cell];
        cell->mouseDown(Press(*cell, { c.x, 10.0f }, juce::ModifierKeys(c.mods), c.clicks));
        bool hot = false;
        EXPECT_EQ(f.Action(c.cell, hot), c.action) << "cell " << c.cell << " x " << c.x << " clicks " << c.clicks;
        EXPECT_EQ(hot, c.hot) << "cell " << c.cell << " x " << c.x;
        // Several rows use cell 1, so each press is released before the next one starts.
        cell->mouseUp(Press(*cell, { c.x, 10.0f }, juce::ModifierKeys(c.mods), c.clicks));
    }
    f.list.setEnabled(false);
    EXPECT_FALSE(f.list.cells[2]->isEnabled()) << "cells follow the list";
    // No row of the table pressed cell 2, so its log holds no earlier action that could hide a
    // wrong result here.
    f.list.cells[2]->mouseDown(Press(*f.list.cells[2], { 50.0f, 10.0f }, {}, 1));
    bool hot = false;
    EXPECT_EQ(f.Action(2, hot), CellNoAction) << "a disabled cell raises nothing";
}

TEST(Cell, ListImageFillsCellsWithoutTheirOwn)
{
    // The list offers a 12 pixel image for cells that lack one. The plain item takes it and its
    // size, while the other item keeps its stated size of 18 although its drawable was made with
    // 20.
    LumScrollableListCtrl list(0, 0, 400, 122);
    list.grid.imageAreaWidth = 30;
    list.look.SetCellImage(juce::Image(juce::Image::ARGB, 12, 12, true));
    SLC_ITEM plain, own;
    plain.name = "plain";
    own.name = "own";
    own.image = controlstest::Square(20);
    own.imageSize = 18;
    list.SetItems({ &plain, &own });
    ASSERT_NE(list.cells[0]->item.image, nullptr);
    EXPECT_EQ(list.cells[0]->item.imageAreaWidth, 30);
    EXPECT_EQ(list.cells[0]->item.imageSize, 12) << "the drawable's own width";
    EXPECT_EQ(list.cells[1]->item.imageAreaWidth, 30);
    EXPECT_EQ(list.cells[1]->item.imageSize, 18);
}

TEST(Cell, EditorCoversTheNameOrTheWholeCell)
{
    Fixture f;
    auto* cell = f.list.cells[2];
    EXPECT_EQ(cell->editor.getBounds(), cell->getLocalBounds());
    cell->keepPaintingUnderEditor = true;
    // Changing the flag or the column areas doesn't move the editor by itself, so the layout is
    // run by hand.
    cell->resized();
    // When the cell goes on painting, the editor starts at the name and stops 1 pixel short of the
    // right edge, leaving what is left of the name visible.
    EXPECT_EQ(cell->editor.getBounds(),
              juce::Rectangle<int>(cell->nameArea.getX(), 0, cell->getWidth() - cell->nameArea.getX() - 1, 26));
    cell->columnAreas.add({ 100, 0, 20, 26 });
    cell->resized();
    EXPECT_EQ(cell->editor.getRight(), cell->nameArea.getRight() - 1) << "with columns the editor stops at the name";

    cell->StartRename();
    EXPECT_FALSE(cell->IsEditorOpen()) << "only renamable items open the editor";
}

TEST(Cell, NameStyleFallsBackToTheFirstColour)
{
    ScrollableListCell cell;
    const juce::Font bold(14.0f, juce::Font::bold);
    // Only the second font and the first colour are given. The unset selected and hover colours
    // take the first one, which also becomes the editor's text colour, and the last argument is
    // the editor's font height.
    cell.SetNameStyle(nullptr, &bold, nullptr, nullptr, juce::Colour(0xFF112233), juce::Colour(), juce::Colour(),
                      15.0f);
    EXPECT_EQ(cell.style.nameSelectedColour, juce::Colour(0xFF112233));
    EXPECT_EQ(cell.style.nameHoverColour, juce::Colour(0xFF112233));
    EXPECT_TRUE(cell.style.nameFonts[1].isBold());
    EXPECT_EQ(cell.editor.getFont().getHeight(), 15.0f);
    EXPECT_EQ(cell.editor.findColour(juce::Label::textColourId), juce::Colour(0xFF112233));
}

TEST(Cell, ColumnEntriesGrowAndAskForRoom)
{
    Fixture f;
    auto* cell = f.list.cells[3];
    SLC_COLUMN entry;
    entry.text = "amp_pedal_cab";
    // Writing to index 2 of a cell without columns grows the list to three entries, with 0 and 1
    // filled by defaults.
    cell->SetColumnEntry(2, entry);
    ASSERT_EQ(cell->item.columns.size(), 3u);
    EXPECT_EQ(cell->item.columns[2].text, "amp_pedal_cab");
    EXPECT_EQ(cell->item.columns[0].gap, 2) << "new entries take the defaults";
    bool hot = false;
    EXPECT_EQ(f.Action(3, hot), CellOutgrewLayout) << "the cell has no column area for it";
}

TEST(Cell, KeyboardMovesKeepTheTargetInView)
{
    LumScrollableListCtrl list(0, 0, 200, 100);
    // A fixed thickness keeps the height left for rows independent of the look in use. Three rows
    // of 26 take 78 of the 100 pixels, and a fourth wouldn't fit.
    list.UseFixedScrollBarThickness();
    list.grid.configuredCellWidth = 90;
    list.grid.configuredCellHeight = 26;
    juce::OwnedArray<SLC_ITEM> owned;
    juce::Array<const SLC_ITEM*> items;
    for (int i = 0; i < 30; ++i)
    {
        auto* item = owned.add(new SLC_ITEM());
        item->name = "N" + juce::String(i);
        items.add(item);
    }
    list.SetItems(items);
    ASSERT_EQ(list.sizes.rowsPerColumn, 3);
    list.SetCellSelected(0, true, true, false);
    // Each right key moves one column, which is 3 cells, so five presses lead from cell 0 to cell
    // 15. That column starts around x 450, far outside a list 200 wide, so the view has to scroll.
    for (int i = 0; i < 5; ++i)
        list.keyPressed(juce::KeyPress(juce::KeyPress::rightKey));
    auto* target = list.cells[15];
    ASSERT_TRUE(target->selected);
    EXPECT_TRUE(list.GetViewport().getViewArea().contains(target->getBounds()));
    EXPECT_TRUE(list.SelectNumber(0, true));
    EXPECT_EQ(list.GetViewport().getViewPositionX(), 0) << "selecting by number scrolls back";

    list.m_scale = 2.0;
    list.ApplyScale(true);
    EXPECT_EQ(list.getTransform(), juce::AffineTransform::scale(2.0f));
    // The cell knows the scale but carries no transform, since the list's transform already covers
    // its children and a second one would enlarge them 4 times.
    EXPECT_EQ(list.cells[4]->m_scale, 2.0);
    EXPECT_TRUE(list.cells[4]->getTransform().isIdentity()) << "cells are scaled by the list alone";
}
