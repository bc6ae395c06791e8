/*
 * Checks how a widget's XML attributes become a LabelProps record: defaults, rectangles, loosely
 * written numbers and flags, and the values that depend on one another. The helper parses a
 * string, reads the element into a fresh record and returns it by value, so the tests can compare
 * plain fields without building a label.
 */
#include "controls/LabelProps.h"
#include <gtest/gtest.h>

using controls::LabelProps;

namespace
{
LabelProps ReadLabelProps(const char* xml)
{
    static skin::SkinManager skin;
    // parseXML gives a null pointer for malformed text, which the reader takes as an unread
    // record, so a typing error in a test's XML shows up as valid being false.
    const auto element = juce::parseXML(juce::String(xml));
    LabelProps props;
    controls::ReadLabelProps(&skin, element.get(), props);
    return props;
}
}

TEST(LabelProps, DefaultsFromNullOrEmptyElement)
{
    LabelProps props;
    // The old text has to vanish: reading without an element resets the record and leaves valid
    // false.
    props.text = "stale";
    controls::ReadLabelProps(nullptr, nullptr, props);
    EXPECT_FALSE(props.valid);
    EXPECT_TRUE(props.text.isEmpty());

    const auto empty = ReadLabelProps("<Widget name=\"a\"/>");
    EXPECT_TRUE(empty.valid);
    EXPECT_DOUBLE_EQ(empty.minHorzScale, 0.7);
    EXPECT_EQ(empty.maxLineCount, -1);
    EXPECT_EQ(empty.borderSize, -1);
    EXPECT_FLOAT_EQ(empty.alpha, 1.0f);
    EXPECT_FALSE(empty.groupLines);
    EXPECT_EQ(empty.dropshadowRadius, 0) << "an absent radius reads as 0";
    EXPECT_EQ(empty.fontColor, juce::Colour());
}

TEST(LabelProps, Bounds)
{
    // bounds wins over the single attributes, an empty bounds falls back to them, and missing
    // numbers in the list become 0.
    EXPECT_EQ(ReadLabelProps("<Widget bounds=\"1 2 3 4\" positionX=\"9\"/>").bounds, juce::Rectangle<int>(1, 2, 3, 4));
    EXPECT_EQ(ReadLabelProps("<Widget bounds=\"\" positionX=\"5\" positionY=\"6\" width=\"7\" height=\"8\"/>").bounds,
              juce::Rectangle<int>(5, 6, 7, 8));
    EXPECT_EQ(ReadLabelProps("<Widget bounds=\"10,20\"/>").bounds, juce::Rectangle<int>(10, 20, 0, 0));
}

TEST(LabelProps, Values)
{
    // Numbers and flags are read leniently: 0.5f gives 0.5, 12.7 is cut to 12, and yes, True and 1
    // each mean on.
    const auto p = ReadLabelProps(
        "<Widget text=\"Gain\" tooltip=\"tip\" fontSize=\"22.5\" textJustify=\"centred\" minHorzScale=\"0.5f\""
        " maxLineCount=\"2\" borderSize=\"3\" useAlpha=\"yes\" alpha=\"0.25\" useCharMask=\"True\""
        " charMaskIndex=\"12.7\" emptyText=\"none\" dropshadowOffset=\"3 4\" useDropshadow=\"1\""
        " bgField=\"1 1 10 10\" bgFieldRadius=\"3\"/>");
    EXPECT_EQ(p.text, "Gain");
    EXPECT_EQ(p.tooltip, "tip");
    EXPECT_FLOAT_EQ(p.font.getHeight(), 22.5f);
    EXPECT_EQ(p.justification, juce::Justification::centred);
    EXPECT_DOUBLE_EQ(p.minHorzScale, 0.5);
    EXPECT_EQ(p.maxLineCount, 2);
    EXPECT_EQ(p.borderSize, 3);
    EXPECT_TRUE(p.useAlpha);
    EXPECT_FLOAT_EQ(p.alpha, 0.25f);
    EXPECT_TRUE(p.useCharMask);
    EXPECT_EQ(p.charMaskIndex, 12);
    EXPECT_EQ(p.emptyText, "none");
    EXPECT_EQ(p.dropshadowOffset, juce::Point<int>(3, 4));
    EXPECT_TRUE(p.useDropshadow);
    EXPECT_TRUE(p.hasBgField);
    EXPECT_FLOAT_EQ(p.bgFieldRadius, 3.0f);
}

TEST(LabelProps, TextColours)
{
    // A font colour alone fills the state colours but does not switch them on. With the normal
    // colours given, normalTextColor replaces fontColor and the selected colours follow the normal
    // ones.
    const auto fontOnly = ReadLabelProps("<Widget fontColor=\"ff112233\"/>");
    EXPECT_EQ(fontOnly.normalTextColor, juce::Colour(0xff112233));
    EXPECT_EQ(fontOnly.mouseOverTextColor, juce::Colour(0xff112233));
    EXPECT_FALSE(fontOnly.useStateColors);

    const auto both =
        ReadLabelProps("<Widget fontColor=\"ff112233\" normalTextColor=\"ff445566\" normalBgColor=\"ff000001\"/>");
    EXPECT_EQ(both.fontColor, juce::Colour(0xff445566));
    EXPECT_EQ(both.selectedTextColor, juce::Colour(0xff445566));
    EXPECT_EQ(both.selectedBgColor, juce::Colour(0xff000001));
    EXPECT_TRUE(both.useStateColors);
}

TEST(LabelProps, GroupLines)
{
    struct Case
    {
        const char* xml;
        bool on;
        int style;
    };
    // The colour switches the lines on; without it the style stays 0 even if given. The words up
    // and none stand for 1 and 2, and a number is taken as it is.
    const Case cases[] = {
        { "<Widget groupLinesColor=\"ff00ff00\" groupLinesWidth=\"2\"/>", true, 0 },
        { "<Widget groupLinesColor=\"ff00ff00\" groupLinesStyle=\"up\"/>", true, 1 },
        { "<Widget groupLinesColor=\"ff00ff00\" groupLinesStyle=\"none\"/>", true, 2 },
        { "<Widget groupLinesColor=\"ff00ff00\" groupLinesStyle=\"5\"/>", true, 5 },
        { "<Widget groupLinesStyle=\"up\"/>", false, 0 },
    };
    for (const auto& c : cases)
    {
        const auto p = ReadLabelProps(c.xml);
        EXPECT_EQ(p.groupLines, c.on) << c.xml;
        EXPECT_EQ(p.groupLinesStyle, c.style) << c.xml;
    }
}
