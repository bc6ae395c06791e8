#include "transfer/SendProgress.h"
#include "comm/wire/SysExFunction.h"
#include <gtest/gtest.h>

namespace
{
void AddMessage(juce::MemoryBlock& data, juce::uint8 function)
{
    const juce::uint8 message[] = { 0xF0, 0x00, 0x01, 0x74, 0x10, function, 0x00, 0xF7 };
    data.append(message, sizeof(message));
}
}

// Two presets of three messages and a cab of two: each item ends at its footer, and an item counts as written
// only once its footer was taken.
TEST(SendProgress, ItemsCountAsWrittenOnlyWithTheirFooter)
{
    juce::MemoryBlock data;
    for (int preset = 0; preset < 2; ++preset)
    {
        AddMessage(data, comm::FN_PRESET_HEADER);
        AddMessage(data, comm::FN_PRESET_DATA);
        AddMessage(data, comm::FN_PRESET_FOOTER);
    }
    AddMessage(data, comm::FN_CAB_HEADER);
    AddMessage(data, comm::FN_CAB_FOOTER);
    const auto ends = transfer::ItemEnds(data);
    EXPECT_EQ(ends, (std::vector<juce::uint32> { 3, 6, 8 }));
    const std::pair<juce::uint32, int> cases[] = { { 0, 0 }, { 2, 0 }, { 3, 1 }, { 5, 1 }, { 6, 2 }, { 8, 3 } };
    for (const auto& c : cases)
        EXPECT_EQ(transfer::CountWrittenItems(ends, c.first), c.second) << c.first << " messages taken";
    EXPECT_TRUE(transfer::ItemEnds(juce::MemoryBlock()).empty());
}
