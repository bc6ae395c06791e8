/*
 * Checks how a list's fonts and colours, set piece by piece on a ListLook, reach the CellStyle
 * used for a cell. Values left unset fall back: columns to the name font's height and colour,
 * selected colours to the normal ones. Each test, and each case of the first, starts from a fresh
 * look, so no setting carries over.
 */
#include "controls/list/ListLook.h"
#include <gtest/gtest.h>

using namespace controls;

TEST(ListLook, ColumnsTakeTheirOwnFontOrTheRegularNameFont)
{
    // A default juce::Colour is fully transparent black, which here counts as not set.
    const juce::Colour name(0xFF102030), column(0xFF405060), unset;
    struct Case
    {
        const char* what;
        bool ownColumnFont;
        juce::Colour columnSelected;
        float height;
        juce::Colour colour, selected;
    };
    const Case cases[] = {
        { "no column font", false, unset, 14.0f, name, name },
        { "own font, selected colour unset", true, unset, 11.0f, column, column },
        { "own font and selected colour", true, juce::Colours::red, 11.0f, column, juce::Colours::red },
    };
    for (const auto& c : cases)
    {
        ListLook look;
        look.SetNameFonts(nullptr, nullptr, nullptr, nullptr, name, unset, 14.0f);
        if (c.ownColumnFont)
        {
            look.SetColumnFont(nullptr, column, 11.0f);
            // SetColumnFont is given no selected colour, so the case sets it directly; an unset
            // one must fall back to the column colour.
            look.columnColour2 = c.columnSelected;
        }
        CellStyle style;
        look.ApplyColumnStyle(style);
        EXPECT_FLOAT_EQ(style.columnFontHeight, c.height) << c.what;
        EXPECT_FLOAT_EQ(look.ChosenColumnFontHeight(), c.height) << c.what;
        // The measured height must equal the styled one, or columns would be sized for a different
        // font from the one in the style.
        EXPECT_FLOAT_EQ(look.MeasureFonts().column.getHeight(), c.height) << c.what;
        EXPECT_EQ(style.columnColour, c.colour) << c.what;
        EXPECT_EQ(style.columnSelectedColour, c.selected) << c.what;
    }
}

TEST(ListLook, NumberAndStateColoursReachTheCellStyle)
{
    ListLook look;
    look.SetNumberFont(nullptr, juce::Colours::green, 9.0f);
    look.numberColour2 = {};
    look.SetCellColours(juce::Colours::red, juce::Colours::blue, juce::Colours::yellow);
    CellStyle style;
    look.ApplyNumberStyle(style);
    look.ApplyStateColours(style);
    EXPECT_FLOAT_EQ(style.numberFontHeight, 9.0f);
    EXPECT_EQ(style.numberSelectedColour, juce::Colours::green) << "an unset selected colour falls back";
    EXPECT_EQ(style.hoverColour, juce::Colours::red);
    EXPECT_EQ(style.selectedColour, juce::Colours::blue);
    EXPECT_EQ(style.selectedHoverColour, juce::Colours::yellow);
}

TEST(ListLook, AnEditorColourIsKeptOncePerId)
{
    ListLook look;
    look.SetEditorColour(1, juce::Colours::red);
    look.SetEditorColour(2, juce::Colours::blue);
    // Setting id 1 again replaces its colour in place: there are still two entries, and id 1 stays
    // first.
    look.SetEditorColour(1, juce::Colours::green);
    ASSERT_EQ(look.editorColours.size(), 2);
    EXPECT_EQ(look.editorColours[0].second, juce::Colours::green);
    EXPECT_EQ(look.editorColours[1].second, juce::Colours::blue);
}
