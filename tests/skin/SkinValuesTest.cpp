/*
 * Pins down how text attributes of a skin become colours, flags, integers and rectangles. The
 * tables record lenient parsing: odd input gives a definite value and not an error, so a stricter
 * parser would change how existing skins look.
 */
#include "skin/SkinValues.h"
#include <climits>
#include <gtest/gtest.h>

using namespace skin;

// Known names match by exact case; other text is read as hex with non-hex characters skipped. So
// "LumYellow" leaves just its e, 0xE, and "Black" leaves B, a, c. Six digits leave alpha at 0, and
// of sixteen digits the last eight count.
TEST(SkinValues, Colours)
{
    const struct
    {
        const char* text;
        juce::uint32 argb;
    } cases[] = {
        { "ff191919", 0xFF191919 },         { "FF191919", 0xFF191919 },
        { "0xFF191919", 0xFF191919 },       { "FF0000", 0x00FF0000 },
        { "#80FF0000", 0x80FF0000 },        { "lumYellow", 0xFFFFBC00 },
        { "lumAqua", 0xFF00FFFF },          { "white", 0xFFFFFFFF },
        { "LumYellow", 0x0000000E },        { "Black", 0x00000BAC },
        { "1122334455667788", 0x55667788 }, { "", 0x00000000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSkinColour(c.text).getARGB(), c.argb) << c.text;
}

TEST(SkinValues, HexColoursIgnoreNames)
{
    EXPECT_EQ(ReadSkinHexColour("0xFFBABDBD").getARGB(), ReadSkinHexColour("FFBABDBD").getARGB());
    EXPECT_EQ(ReadSkinHexColour("FFFFFF").getARGB(), 0x00FFFFFFu);
    // A colour name gets no lookup here: the e in "white" is its one hex digit.
    EXPECT_EQ(ReadSkinHexColour("white").getARGB(), 0x0000000Eu);
    EXPECT_EQ(ReadSkinHexColour("").getARGB(), 0u);
}

TEST(SkinValues, Justifications)
{
    // Flags are sums of JUCE values: centred is 4 + 32, centredRight 2 + 32, topLeft 1 + 8. Text
    // that is no known name is read as a leading integer, or 0.
    const struct
    {
        const char* text;
        int flags;
    } cases[] = {
        { "centred", 36 },
        { "Centred", 0 },
        { "33", 33 },
        { "12abc", 12 },
        { "centredRight", 34 },
        { "topLeft", 9 },
        { "bottomRight", 18 },
        { "horizontallyJustified", 64 },
        { "", 0 },
        { " -3", -3 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSkinJustification(c.text), c.flags) << c.text;
}

TEST(SkinValues, Integers)
{
    EXPECT_EQ(ReadSkinInt("  42px"), 42);
    EXPECT_EQ(ReadSkinInt("-25"), -25);
    EXPECT_EQ(ReadSkinInt("+7"), 7);
    EXPECT_EQ(ReadSkinInt("x1"), 0);
    // Values out of range stop at the limits of int and do not wrap.
    EXPECT_EQ(ReadSkinInt("99999999999"), INT_MAX);
    EXPECT_EQ(ReadSkinInt("-99999999999"), INT_MIN);
}

TEST(SkinValues, Rectangles)
{
    // JUCE's own parser treats a comma and the blank after it as two separators. "10, 20, 30, 40"
    // therefore splits into 10, empty, 20, empty, and the empty parts read as 0.
    const struct
    {
        const char* text;
        juce::Rectangle<int> expected;
    } intCases[] = {
        { "0,0,83,136", { 0, 0, 83, 136 } },
        { "-3,-2,25,25", { -3, -2, 25, 25 } },
        { "10, 20, 30, 40", { 10, 0, 20, 0 } },
        { "10 20 30 40", { 10, 20, 30, 40 } },
        { "1.5,2.5,10,10", { 1, 2, 10, 10 } },
        { "5,6", { 5, 6, 0, 0 } },
        { "", {} },
    };
    for (const auto& c : intCases)
        EXPECT_EQ(juce::Rectangle<int>::fromString(c.text), c.expected) << c.text;

    EXPECT_EQ(juce::Rectangle<float>::fromString("1.5,2.5,10,10"), juce::Rectangle<float>(1.5f, 2.5f, 10.0f, 10.0f));
}

// The dialogs' bounds attributes: blanks or commas between four numbers, no negative size, anything else empty.
TEST(SkinValues, DialogBounds)
{
    // Unlike fromString above, a comma with a blank counts as one separator. Negative sizes become
    // 0 while the position stays, and any count other than four numbers gives an empty rectangle.
    const struct
    {
        const char* text;
        juce::Rectangle<int> expected;
    } cases[] = {
        { "10 20 30 40", { 10, 20, 30, 40 } },
        { "10, 20, 30, 40", { 10, 20, 30, 40 } },
        { "  -5,-6 7 8 ", { -5, -6, 7, 8 } },
        { "1 2 -3 -4", { 1, 2, 0, 0 } },
        { "1 2 3", {} },
        { "1 2 3 4 5", {} },
        { "", {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadSkinBounds(c.text), c.expected) << c.text;
}
