#include <gtest/gtest.h>
#include "visits/PollRules.h"

namespace
{
using namespace visits;

TEST(PollRules, IntervalPassesOnlyWhenMoreThanItHasGoneByInUnsigned32BitTime)
{
    struct Case
    {
        juce::uint32 now, stamp, interval;
        bool passed;
    };
    const Case cases[] = {
        { 1100, 1000, 100, false }, // exactly the interval
        { 1101, 1000, 100, true },       { 5000, 1000, 0, false }, // 0 switches the poll off
        { 50, 0xFFFFFF00u, 100, true }, // the counter wrapped
        { 10, 0xFFFFFFF0u, 100, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntervalPassed(c.now, c.stamp, c.interval), c.passed) << c.now << " " << c.stamp << " " << c.interval;
}

TEST(PollRules, TimedTestWaitsForTheReplyOrTheTimeOut)
{
    effects::POLL_STATE state;
    EXPECT_TRUE(IsTimedDue(state, 1000));
    MarkSent(state, 1000);
    EXPECT_EQ(state.limit, kPollRequestTimeoutMs) << "a record without a time-out takes the default";
    EXPECT_FALSE(IsTimedDue(state, 4000));
    EXPECT_TRUE(state.pending);
    EXPECT_TRUE(IsTimedDue(state, 4001));
    EXPECT_FALSE(state.pending) << "a timed-out request is cleared and asked again";

    state.limit = 500;
    MarkSent(state, 10);
    EXPECT_EQ(state.limit, 500u) << "an owner's own time-out stays";
    EXPECT_TRUE(IsTimedDue(state, 511));
}

TEST(PollRules, CounterSupportIsUnknownWithoutADeviceModel)
{
    EXPECT_FALSE(CounterSupportOf(nullptr)().has_value());
}
}
