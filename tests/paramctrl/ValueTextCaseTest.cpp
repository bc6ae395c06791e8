/*
 * Runs value texts through CapitaliseValueText and compares the whole result, then asks
 * IsValueTextAcronym about single words.
 */
#include "paramctrl/values/ValueTextCase.h"
#include <gtest/gtest.h>

using paramctrl::CapitaliseValueText;

TEST(ValueTextCase, Examples)
{
    // Input case matters: "DBU" becomes "Dbu" while "dBu" stays as it is, and "10US" and "10us"
    // both pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        { "PLEXI 100W HIGH", "Plexi 100W High" },
        { "4X12 GREEN", "4x12 Green" },
        { "1ST GEN", "1st Gen" },
        { "STERE0", "Stereo" },
        { "SPDIF IN", "SPDIF In" },
        { "-6 DB", "-6 dB" },
        { "W/ BOOST", "w/ Boost" },
        { "2X", "2X" },
        { "DBU", "Dbu" },
        { "dBu", "dBu" },
        { "PLAYER'S", "Player's" },
        { "1/4 EIGTH", "1/4 Eighth" },
        { "VELVET JMPRE", "Velvet JMPre" },
        { "10US", "10US" },
        { "10us", "10us" },
        { "--", "--" },
        { "", "" },
        { "CHAN A", "Chan A" },
    };
    for (const auto& [in, want] : cases)
        EXPECT_EQ(CapitaliseValueText(in), juce::String(want)) << in;
}

TEST(ValueTextCase, AcronymTable)
{
    for (const char* word : { "AA", "FRFR", "SPDIF", "pF", "dBV", "XTC", "IX" })
        EXPECT_TRUE(paramctrl::IsValueTextAcronym(word)) << word;
    // The lookup is case-sensitive and matches whole words: "AA" is in the table but "aa" is not,
    // and an empty word is no acronym.
    for (const char* word : { "aa", "Db", "DB", "" })
        EXPECT_FALSE(paramctrl::IsValueTextAcronym(word)) << word;
}
