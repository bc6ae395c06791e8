/*
 * Checks how display names become archive member names, and which member names are accepted or
 * refused. Building a name covers removing characters, cutting long names and adding a suffix when
 * the name is taken.
 */
#include "bundle/BundleMemberNames.h"
#include <gtest/gtest.h>

namespace
{
TEST(BundleMemberNames, NamesAreLegalAndUnique)
{
    // The fixed seed makes the suffix repeatable from run to run, yet the checks below test only
    // its form and not its value.
    juce::Random random(42);
    EXPECT_EQ(bundle::UniqueMemberName("cabs/", "Brit 4x12", {}, random), "cabs/Brit 4x12.syx");
    EXPECT_EQ(bundle::UniqueMemberName("cabs/", "a/b:c", {}, random), "cabs/abc.syx");
    EXPECT_EQ(bundle::PresetMemberName("  Clean: Verb  "), "Clean Verb.syx");

    const auto longName = juce::String::repeatedString("x", 200);
    // Only the name part is cut, from 200 to 128 characters. Folder and extension are added to
    // that, so the result has 4 + 128 + 4 = 136 characters.
    const auto cut = bundle::UniqueMemberName("nam/", longName, {}, random);
    EXPECT_EQ(cut, "nam/" + juce::String::repeatedString("x", 128) + ".syx");

    const juce::StringArray taken { "cabs/Brit.syx" };
    const auto second = bundle::UniqueMemberName("cabs/", "Brit", taken, random);
    ASSERT_TRUE(second.startsWith("cabs/Brit-"));
    ASSERT_TRUE(second.endsWith(".syx"));
    const auto hex = second.fromFirstOccurrenceOf("-", false, false).upToLastOccurrenceOf(".", false, false);
    // The suffix may have from one to eight digits, so nothing here relies on zero padding.
    EXPECT_GE(hex.length(), 1);
    EXPECT_LE(hex.length(), 8);
    EXPECT_TRUE(hex.containsOnly("0123456789abcdef"));

    // The comparison is exact: a name that differs only in case is free.
    EXPECT_EQ(bundle::UniqueMemberName("cabs/", "brit", taken, random), "cabs/brit.syx");
}

TEST(BundleMemberNames, UnsafeNamesAreRecognised)
{
    const struct
    {
        const char* name;
        bool safe;
    } cases[] = {
        { "cabs/My Cab.syx", true }, { "Preset.syx", true }, { "nam/a..b.syx", true }, { "", false },
        { "../evil.syx", false },    { "cabs/../x", false }, { "/etc/passwd", false }, { "cabs\\x.syx", false },
        { "cabs//x.syx", false },    { "./x.syx", false },   { "cabs/", false },
    };
    // Dots are refused as a whole path segment, not inside one, which is why "nam/a..b.syx"
    // passes. "cabs//x.syx" and "cabs/" fail with an empty segment.
    for (const auto& c : cases)
        EXPECT_EQ(bundle::IsSafeMemberName(c.name), c.safe) << c.name;
}
}
