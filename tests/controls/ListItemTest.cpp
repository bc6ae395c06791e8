/*
 * Checks the parts of the list that need no list component: copying items, measuring a column's
 * content and the rules for dragging. An item owns its image and its column icons, so assigning
 * one must clone them and drop what the target held. The drag rules combine what an item allows
 * with the modifier keys held, first into a kind of drag and then into a place to drop.
 */
#include "controls/list/CellDragRules.h"
#include "controls/list/ListChangeCode.h"
#include "controls/list/SLC_ITEM.h"
#include "TestDrawables.h"
#include <gtest/gtest.h>

using namespace controls;

namespace
{

SLC_COLUMN ColumnWithText(const juce::String& text)
{
    SLC_COLUMN c;
    c.text = text;
    return c;
}
}

TEST(ListItem, AssignmentCopiesDeeply)
{
    SLC_ITEM source;
    source.name = "Lead";
    source.number = 7;
    source.image = controlstest::Square(16);
    source.canInsert = true;
    source.userValue = 99;
    source.userFlag = false;
    SLC_COLUMN col = ColumnWithText("amp");
    col.icons.push_back(controlstest::Square(8));
    col.icons.push_back(nullptr);
    col.iconCounts = { 3 };
    source.columns = { col, ColumnWithText("b"), ColumnWithText("c") };

    SLC_ITEM copy;
    // The copy is constructed first so that this line runs the assignment operator and not the
    // copy constructor.
    copy = source;
    ASSERT_NE(copy.image, nullptr);
    EXPECT_NE(copy.image.get(), source.image.get()) << "the image is the copy's own";
    EXPECT_EQ(copy.name, "Lead");
    EXPECT_TRUE(copy.canInsert);
    EXPECT_EQ(copy.userValue, 99u);
    EXPECT_FALSE(copy.userFlag);
    ASSERT_EQ(copy.columns.size(), 3u);
    ASSERT_EQ(copy.columns[0].icons.size(), 2u);
    EXPECT_NE(copy.columns[0].icons[0].get(), source.columns[0].icons[0].get());
    EXPECT_EQ(copy.columns[0].icons[1], nullptr) << "an empty icon entry stays empty";
    EXPECT_EQ(copy.columns[0].iconCounts, std::vector<int>({ 3 }));

    SLC_ITEM withoutImage;
    copy = withoutImage;
    EXPECT_EQ(copy.image, nullptr) << "the old image goes";
    EXPECT_TRUE(copy.columns.empty());

    SLC_ITEM five;
    // The target starts with more columns than the source, so the assignment must also remove the
    // two left over.
    five.columns.resize(5, ColumnWithText("x"));
    five = source;
    EXPECT_EQ(five.columns.size(), 3u);
    EXPECT_EQ(five.columns[2].text, "c");

    // Assigned through a reference, because compilers may warn about a plain self-assignment.
    auto& self = five;
    five = self;
    EXPECT_EQ(five.name, "Lead") << "self-assignment keeps everything";
}

TEST(ListItem, ColumnContentWidth)
{
    const juce::Font font(14.0f);
    SLC_COLUMN icons;
    icons.icons.push_back(controlstest::Square(4));
    icons.icons.push_back(nullptr);
    // The second icon has no count and is measured once. The sum is 27 for the first, 12 for the
    // second and 3 for the gap, so 42.
    icons.iconCounts = { 2 };
    icons.gap = 3;
    // Icon size 12 (the 14 px font limited by a 12 px cell): 2 x 12 + 3, then 12, with one gap between the icons.
    EXPECT_EQ(ColumnContentWidth(icons, font, 12), (2 * 12 + 3) + 12 + 3) << "no trailing gap without text";
    EXPECT_EQ(ColumnIconSize(icons, 14.0f, 0), 14) << "a cell of height 0 does not limit";
    icons.text = "cab";
    // Text brings one more gap after the icons: 42 + 3, then the width of the text.
    EXPECT_EQ(ColumnContentWidth(icons, font, 12), (2 * 12 + 3) + 12 + 3 + 3 + CeilTextWidth(font, "cab"));
    // A size set on the column wins over both the font and the cell height.
    icons.iconSize = 5;
    EXPECT_EQ(ColumnIconSize(icons, 14.0f, 12), 5);
    EXPECT_EQ(ColumnContentWidth(ColumnWithText(""), font, 12), 0);
    EXPECT_EQ(ColumnContentWidth(ColumnWithText("amp"), font, 12), CeilTextWidth(font, "amp"));
}

TEST(ListItem, DragKindsAndDropPositions)
{
    struct Case
    {
        bool swap, copy, move, shift, command;
        int kind;
    };
    // Without keys a drag prefers swap, then move, then copy. Shift asks for a copy, Command for a
    // move and both together for a swap. A kind the item does not allow falls back to one it does,
    // so an item that can only swap swaps whatever is held.
    const Case cases[] = {
        { true, true, true, false, false, DragSwap },  { true, true, true, true, false, DragCopy },
        { true, true, true, false, true, DragMove },   { true, true, true, true, true, DragSwap },
        { true, false, false, true, false, DragSwap }, { true, false, false, false, true, DragSwap },
        { false, true, true, false, false, DragMove }, { false, true, true, true, false, DragCopy },
        { false, false, true, true, false, DragMove }, { false, true, false, false, false, DragCopy },
        { false, false, false, true, true, DragNone },
    };
    for (const auto& c : cases)
    {
        SLC_ITEM item;
        item.canSwap = c.swap;
        item.canCopy = c.copy;
        item.canMove = c.move;
        EXPECT_EQ(DragKindFor(c.shift, c.command, item), c.kind)
            << c.swap << c.copy << c.move << " keys " << c.shift << c.command;
    }

    SLC_ITEM browserItem; // the file browser: moves that insert
    browserItem.canSwap = false;
    browserItem.canCopy = false;
    browserItem.canInsert = true;
    // The first argument tells how far into the cell the pointer is: near one end gives 1, near
    // the other 2, and the middle 0, which inserts nowhere.
    EXPECT_EQ(DropPositionFor(0.1f, false, false, browserItem), 1);
    EXPECT_EQ(DropPositionFor(0.5f, false, false, browserItem), 0);
    EXPECT_EQ(DropPositionFor(0.9f, false, false, browserItem), 2);
    SLC_ITEM swapItem;
    swapItem.canInsert = true;
    EXPECT_EQ(DropPositionFor(0.1f, false, false, swapItem), 0) << "a swap inserts nowhere";
    EXPECT_EQ(DropPositionFor(0.1f, false, true, swapItem), 1) << "Command makes it a move";
    // Command still makes this a move, but without permission to insert even a point near the end
    // gives 0.
    swapItem.canInsert = false;
    EXPECT_EQ(DropPositionFor(0.1f, false, true, swapItem), 0);
}
