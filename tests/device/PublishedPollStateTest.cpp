#include "device/worker/PublishedPollState.h"
#include <gtest/gtest.h>

namespace
{
TEST(PublishedPollState, ACounterChangeAloneIsNoStateChange)
{
    struct Case
    {
        size_t offset; // the byte that differs from the published state
        bool changed;
    };
    const Case cases[] = { { 0, true }, { 11, true }, { 12, false }, { 15, false }, { 16, true }, { 639, true } };
    for (const auto& c : cases)
    {
        device::PublishedPollState published;
        device::RawPresetState state {};
        published.PublishState(state, true);
        state[c.offset] = 7;
        EXPECT_EQ(published.PublishState(state, true), c.changed) << c.offset;
    }
}

TEST(PublishedPollState, WithdrawnStateReadsInvalidAndEmpty)
{
    device::PublishedPollState published;
    published.PublishState({}, true);
    published.PublishRecords({ device::BlockStateRecord {} });
    published.Withdraw();
    bool valid = true;
    device::PresetStateBlock block;
    juce::Array<device::BlockStateRecord> records;
    ASSERT_TRUE(published.TryReadPublishedBlock(valid, block));
    ASSERT_TRUE(published.TryReadPublishedRecords(records));
    EXPECT_FALSE(valid);
    EXPECT_TRUE(records.isEmpty());
}
}
