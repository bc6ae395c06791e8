#include "setlists/songs/PresetSummary.h"
#include <gtest/gtest.h>

using namespace setlists;

TEST(PresetSummary, SectionTestSceneRule)
{
    PresetSummary known;
    const juce::uint8 bytes[12] = { 11, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0 };
    known.Store(bytes, sizeof(bytes));
    PresetSummary unknown;
    struct Case
    {
        int scene, override;
        const PresetSummary* summary;
        int expected;
    };
    const Case cases[] = {
        { 3, 5, &known, 2 }, { 0, 5, &known, 4 }, { 0, 0, &known, 6 }, { 0, 0, &unknown, 0 }, { 0, 0, nullptr, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionTestScene(c.scene, c.override, c.summary), c.expected) << c.scene << " " << c.override;
}

// A payload shorter than the summary fills only what it holds; one too short for a number names no preset.
TEST(PresetSummary, ShortPayloadsStoreOnlyTheirBytes)
{
    PresetSummary summary;
    summary.summary.fill(0xAA);
    std::array<juce::uint8, 60> bytes {};
    bytes[0] = 39;
    bytes[48] = 'V';
    bytes[49] = 'x';
    summary.Store(bytes.data(), bytes.size());
    EXPECT_TRUE(summary.valid);
    EXPECT_EQ(summary.SceneName(0), "Vx");
    EXPECT_EQ(summary.SceneName(1), "");
    EXPECT_EQ(summary.summary[639], 0);
    EXPECT_EQ(PresetNumberOf(bytes.data(), bytes.size()), 39);
    EXPECT_EQ(PresetNumberOf(bytes.data(), 3), -1);
}
