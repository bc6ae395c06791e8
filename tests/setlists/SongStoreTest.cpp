/*
 * Checks the layout of the device's song store: how a name is packed into numbers, which
 * characters it may keep, and which item an id belongs to.
 */
#include "setlists/songs/SongStore.h"
#include <gtest/gtest.h>

using namespace setlists;

// Names go to the device as five pairs of characters, first character in the low byte.
TEST(SongStore, PacksNamesIntoFiveCharacterPairs)
{
    struct Case
    {
        const char* name;
        std::array<juce::uint16, kNameIds> values;
    };
    // The pair "Ve" is 86 + 256 * 101 = 25942. A last single character is paired with 0, so "1"
    // gives 49.
    const Case cases[] = {
        { "Verse 1", { 25942, 29554, 8293, 49, 0 } },
        { "ABCDEFGHIJKL", { 16961, 17475, 17989, 18503, 19017 } }, // cut to ten characters
        { "  Intro  ", { 28233, 29300, 111, 0, 0 } }, // trimmed
        { "", { 0, 0, 0, 0, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackName(c.name), c.values) << c.name;
}

TEST(SongStore, StorableNamesKeepPrintableAscii)
{
    // The accented letter is two bytes but one character, so it becomes one question mark.
    EXPECT_EQ(StorableName(juce::String::fromUTF8("Caf\xc3\xa9 \t1")), "Caf? ?1");
    // Trimming comes before the cut to ten; otherwise the leading blank would take a place and the
    // 9 be lost.
    EXPECT_EQ(StorableName(" 0123456789AB "), "0123456789");
}

// Every id of the map names its item; the gaps between the blocks name none.
TEST(SongStore, LocatesEveryBlockAndNoGap)
{
    using Kind = StoreAddress::Kind;
    struct Case
    {
        juce::uint32 id;
        Kind kind;
        int song, section, setlist, slot, namePart;
    };
    // Five ids for each of 128 song names fill 8470 to 9109. Section names take 30 ids a song, so
    // 9110 + 90 + 10 + 1 = 9211 is part 1 of section 2 of song 3. Fields that a kind does not use
    // are -1, except namePart, which is 0.
    const Case cases[] = {
        { 8470, Kind::SongName, 0, -1, -1, -1, 0 },
        { 9109, Kind::SongName, 127, -1, -1, -1, 4 },
        { 9110 + 30 * 3 + 5 * 2 + 1, Kind::SectionName, 3, 2, -1, -1, 1 },
        { 12994, Kind::SectionPreset, 7, 2, -1, -1, 0 },
        { 13717, Kind::SectionPreset, 127, 5, -1, -1, 0 },
        { 13718, Kind::None, -1, -1, -1, -1, 0 },
        { 13719 + 6 * 4 + 5, Kind::SectionScene, 4, 5, -1, -1, 0 },
        { 14487, Kind::None, -1, -1, -1, -1, 0 },
        { 14488 + 32 * 3 + 31, Kind::Slot, -1, -1, 3, 31, 0 },
        { 14616, Kind::None, -1, -1, -1, -1, 0 },
        { 14632, Kind::SetlistName, -1, -1, 3, -1, 0 },
        { 14637, Kind::ActiveSetlist, -1, -1, -1, -1, 0 },
        { 14638, Kind::None, -1, -1, -1, -1, 0 },
        { 8469, Kind::None, -1, -1, -1, -1, 0 },
    };
    for (const auto& c : cases)
    {
        const auto at = LocateStoreId(c.id);
        EXPECT_EQ(at.kind, c.kind) << c.id;
        EXPECT_EQ(at.song, c.song) << c.id;
        EXPECT_EQ(at.section, c.section) << c.id;
        EXPECT_EQ(at.setlist, c.setlist) << c.id;
        EXPECT_EQ(at.slot, c.slot) << c.id;
        EXPECT_EQ(at.namePart, c.namePart) << c.id;
    }
}
