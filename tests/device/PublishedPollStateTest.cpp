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

// A fresh state is answered only by a poll the worker started after the ask: one already under way when the
// ask came may have read the device before the change the asker waits for.
TEST(PublishedPollState, AFreshStateIsAnsweredOnlyByAPollStartedAfterTheAsk)
{
    device::PublishedPollState published;
    EXPECT_TRUE(published.TryIsFreshStatePublished()) << "nothing asked";

    published.AskFreshState();
    EXPECT_FALSE(published.TryIsFreshStatePublished());
    published.PublishState({}, true); // a poll by its interval, started before the ask was taken
    EXPECT_FALSE(published.TryIsFreshStatePublished());

    EXPECT_TRUE(published.TakeFreshStateAsk()); // the poll that answers it starts
    published.AskFreshState(); // asked again while it reads
    published.PublishState({}, true);
    EXPECT_FALSE(published.TryIsFreshStatePublished()) << "answered by a poll that began before the second ask";

    EXPECT_TRUE(published.TakeFreshStateAsk());
    EXPECT_FALSE(published.TakeFreshStateAsk()) << "one poll answers one ask";
    published.PublishState({}, true);
    EXPECT_TRUE(published.TryIsFreshStatePublished());
}

TEST(PublishedPollState, HeldStatePollsAnswerAFreshStateAtOnce)
{
    device::PublishedPollState published;
    published.AskFreshState();
    published.SetPollingPaused(true, true);
    EXPECT_TRUE(published.TryIsFreshStatePublished()) << "no poll comes while the polls are held";
}
}
