/*
 * Checks two calculations behind list cells without creating any component. One turns a cell's
 * state flags and configured colours into the colours to paint, and the other works out the
 * outline rectangles for alternate groups of cells. The colour test runs a table of states over
 * one common set of inputs.
 */
#include "controls/list/CellLook.h"
#include <gtest/gtest.h>

using namespace controls;

namespace
{
// The colours all differ, so a wrong choice can't pass by chance. None is JUCE's default colour,
// transparent black, and stands for no colour.
const juce::Colour Hover(0xFFADD8E6), Sel(0xFF00008B), SelHover(0xFFEE82EE), Unfocused(0xFF444444), ItemBg(0xFFD5D5D5),
    Num(0xFF000001), NumSel(0xFF000002), Name(0xFF000003), NameSel(0xFF000004), NameHover(0xFF000005), None;

CellLookInputs Base()
{
    CellLookInputs in;
    in.hoverColour = Hover;
    in.selectedColour = Sel;
    in.selectedHoverColour = SelHover;
    in.numberColour = Num;
    in.numberSelectedColour = NumSel;
    in.nameColour = Name;
    in.nameSelectedColour = NameSel;
    in.nameHoverColour = NameHover;
    // With an item background set, a plain cell shows that colour, so rows that ignore it can be
    // told apart.
    in.itemHasBackground = true;
    in.itemBackground = ItemBg;
    return in;
}
}

TEST(CellLook, ColoursFollowTheCellState)
{
    struct Case
    {
        const char* name;
        bool selected, hovered, dragOver, blank, overlay, unfocused;
        juce::Colour unfocusedColour;
        // From here on the fields are expected results; those above are inputs.
        juce::Colour background, overlayColour, number, nameColour;
        bool focusedSelected;
    };
    // An overlay moves the hover colour out of the background: the cell keeps its item or selected
    // background, and an unselected name keeps its normal colour. Dragging over a cell gives the
    // hover background but not the hover name colour. A blank cell ignores both hover and item
    // background.
    const Case cases[] = {
        { "blank", false, true, false, true, false, false, None, None, None, Num, Name, false },
        { "hovered", false, true, false, false, false, false, None, Hover, None, Num, NameHover, false },
        { "drag over", false, false, true, false, false, false, None, Hover, None, Num, Name, false },
        { "plain", false, false, false, false, false, false, None, ItemBg, None, Num, Name, false },
        { "hovered with overlay", false, true, false, false, true, false, None, ItemBg, Hover, Num, Name, false },
        { "selected", true, false, false, false, false, false, None, Sel, None, NumSel, NameSel, true },
        { "selected hovered", true, true, false, false, false, false, None, SelHover, None, NumSel, NameSel, true },
        { "selected overlay", true, true, false, false, true, false, None, Sel, Hover, NumSel, NameSel, true },
        { "selected unfocused", true, false, false, false, false, true, Unfocused, Unfocused, None, NumSel, Name,
          false },
        // An unfocused colour of 0 keeps the selected colour but loses the selected name colour.
        { "selected unfocused, no colour", true, false, false, false, false, true, None, Sel, None, NumSel, Name,
          false },
    };
    for (const auto& c : cases)
    {
        auto in = Base();
        in.selected = c.selected;
        in.hovered = c.hovered;
        in.dragOver = c.dragOver;
        in.blank = c.blank;
        in.hoverOverlay = c.overlay;
        in.listUnfocused = c.unfocused;
        in.unfocusedSelectionColour = c.unfocusedColour;
        const auto look = ResolveCellLook(in);
        EXPECT_EQ(look.background, c.background) << c.name;
        EXPECT_EQ(look.overlay, c.overlayColour) << c.name;
        EXPECT_EQ(look.number, c.number) << c.name;
        EXPECT_EQ(look.name, c.nameColour) << c.name;
        EXPECT_EQ(look.focusedSelectedLook, c.focusedSelected) << c.name;
    }

    // The cell is selected on purpose, as NumSel would win if the item's number colour didn't take
    // precedence.
    auto in = Base();
    in.selected = true;
    in.itemHasNumberColour = true;
    in.itemNumberColour = juce::Colour(0xFF123456);
    EXPECT_EQ(ResolveCellLook(in).number, juce::Colour(0xFF123456)) << "the item's number colour in every state";
}

TEST(CellLook, EveryOtherGroupIsOutlinedPerColumn)
{
    // 12 cells of 90 x 26 in columns of 3 rows, groups of 4.
    std::vector<juce::Rectangle<int>> bounds;
    std::vector<int> columns;
    for (int i = 0; i < 12; ++i)
    {
        // Cells run down each column first, so cell 7 is in column 2, row 1, at x 180 and y 27.
        bounds.push_back({ 90 * (i / 3), 26 * (i % 3) + 1, 90, 26 });
        columns.push_back(i / 3);
    }
    // The groups are 0-3, 4-7 and 8-11, and the first and third are outlined. A group crossing a
    // column edge gets one rectangle per column, each drawn in by 1 pixel at the left and right:
    // cells 0-2 span x 0 to 90 and give x 1, width 88.
    const auto outlines = GroupOutlineRects(bounds, columns, 4);
    const std::vector<juce::Rectangle<int>> expected {
        { 1, 1, 88, 78 }, // cells 0-2
        { 91, 1, 88, 26 }, // cell 3
        { 181, 53, 88, 26 }, // cell 8
        { 271, 1, 88, 78 }, // cells 9-11
    };
    EXPECT_EQ(outlines, expected);
    // A group size of 0 yields no outlines at all.
    EXPECT_TRUE(GroupOutlineRects(bounds, columns, 0).empty());
    EXPECT_EQ(GroupOutlineRects(bounds, columns, 12).size(), 4u) << "one group spanning four columns";
}
