/*
 * Checks three text helpers against tables of exact results: finding a unit id from a value's
 * text, reading a scene number, and formatting a cab's bank and slot. The rows include texts that
 * must be refused.
 */
#include <gtest/gtest.h>

#include "effects/CabLocation.h"
#include "effects/SceneNumber.h"
#include "effects/UnitTexts.h"

using namespace effects;

TEST(FindUnitIdByText, Table)
{
    // Id 0 means no known unit. Case matters: "256 SAMPLES" gives 14 but "256 samples" gives 0.
    const struct
    {
        const char* text;
        int unit;
    } cases[] = {
        { "3.5 ms", 4 }, { "-6.0 dB", 1 }, { "10 msec", 3 }, { "Off", 0 },          { "", 0 },
        { "440 Hz", 2 }, { "50 %", 5 },    { "12 ct", 7 },   { "256 SAMPLES", 14 }, { "256 samples", 0 },
        { "30 cm", 10 }, { "90 deg", 6 },  { "100 pF", 8 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindUnitIdByText(juce::String(c.text)), c.unit) << c.text;
}

TEST(ParseSceneNumber, Table)
{
    const struct
    {
        const char* text;
        bool ok;
        std::uint32_t index;
    } cases[] = {
        { "1", true, 0 },       { "8", true, 7 },
        { "Scene 3", true, 2 }, { "003", true, 2 },
        { "0", false, 0 },      { "9", false, 0 },
        { "12", false, 0 },     { "", false, 0 },
        { "abc", false, 0 },    { "99999999999999999999", false, 0 },
    };
    for (const auto& c : cases)
    {
        // A refused text must leave the index alone; 77 can't be a real result, as scenes 1 to 8
        // give 0 to 7.
        std::uint32_t index = 77;
        EXPECT_EQ(ParseSceneNumber(juce::String(c.text), index), c.ok) << c.text;
        EXPECT_EQ(index, c.ok ? c.index : 77u) << c.text;
    }
}

TEST(FormatCabLocation, Table)
{
    // Slots count from 0 but print from 1, padded to four digits: bank 1, slot 99 gives "F2:0100".
    // Banks 7 and 9 get no prefix, and 12346 keeps its fifth digit.
    const struct
    {
        std::uint32_t bank;
        std::uint32_t slot;
        const char* expected;
    } cases[] = {
        { 2, 0, "U1:0001" }, { 0, 9, "F1:0010" },      { 1, 99, "F2:0100" },  { 3, 1, "U2:0002" }, { 4, 0, "L:0001" },
        { 5, 4, "S:0005" },  { 6, 1023, "U3FR:1024" }, { 9, 12345, "12346" }, { 7, 0, "0001" },
    };
    for (const auto& c : cases)
    {
        juce::String text;
        FormatCabLocation(c.bank, c.slot, text);
        EXPECT_EQ(text, c.expected);
    }
}
