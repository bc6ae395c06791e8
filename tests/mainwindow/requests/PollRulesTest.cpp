/*
 * Checks the time rules behind polling: when an interval has passed, when an unanswered request
 * may be sent again, and which of the editor's polls are due. Time is always passed in as a
 * number, so no test waits. IsTimedDue and Due also change state, one clearing a timed-out request
 * and the other stamping the polls it grants, so the order of the calls is part of each test.
 */
#include <gtest/gtest.h>
#include "mainwindow/requests/EditorPollSchedule.h"
#include "mainwindow/requests/EditorPollTable.h"
#include "mainwindow/requests/PollRules.h"

namespace
{
using namespace mainwindow::requests;

TEST(PollRules, IntervalPassesOnlyWhenMoreThanItHasGoneByInUnsigned32BitTime)
{
    struct Case
    {
        juce::uint32 now, stamp, interval;
        bool passed;
    };
    // The difference is taken in unsigned 32-bit arithmetic, so it survives the wrap: 50 -
    // 0xFFFFFF00 is 306, more than 100, while 10 - 0xFFFFFFF0 is only 26.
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
    // A new record has nothing pending, so it is due at once.
    EXPECT_TRUE(IsTimedDue(state, 1000));
    MarkSent(state, 1000);
    EXPECT_EQ(state.limit, kPollRequestTimeoutMs) << "a record without a time-out takes the default";
    // Sent at 1000: at 4000 exactly 3000 ms have gone by, which is not yet more than the limit; at
    // 4001 it is.
    EXPECT_FALSE(IsTimedDue(state, 4000));
    EXPECT_TRUE(state.pending);
    EXPECT_TRUE(IsTimedDue(state, 4001));
    EXPECT_FALSE(state.pending) << "a timed-out request is cleared and asked again";

    state.limit = 500;
    MarkSent(state, 10);
    EXPECT_EQ(state.limit, 500u) << "an owner's own time-out stays";
    // Sent at 10, so 501 ms have gone by against a limit of 500.
    EXPECT_TRUE(IsTimedDue(state, 511));
}

TEST(PollRules, CounterSupportIsUnknownWithoutADeviceModel)
{
    // CounterSupportOf returns a function, which is called at once. The empty optional means not
    // known, which differs from a known no.
    EXPECT_FALSE(CounterSupportOf(nullptr)().has_value());
}

TEST(EditorPollSchedule, QueueGatePassesAt49AndBlocksAt50)
{
    EXPECT_TRUE(QueueGatePasses(49, kEditorQueueLimit));
    EXPECT_FALSE(QueueGatePasses(50, kEditorQueueLimit));

    PollIntervals intervals;
    intervals.paramPollMs = 100;
    intervals.modifierPollMs = 600;
    intervals.meterPollMs = 33;
    EditorPollSchedule schedule;

    // A full queue holds back parameters and modifiers without moving their stamps, while the
    // meter poll is granted and stamped at 1000.
    auto polls = schedule.Due(1000, intervals, 50, false, 58);
    EXPECT_FALSE(polls.parameters);
    EXPECT_FALSE(polls.modifiers);
    EXPECT_TRUE(polls.meters) << "the meter poll has no queue limit";

    polls = schedule.Due(1001, intervals, 49, false, 58);
    EXPECT_TRUE(polls.parameters) << "the stamps stayed: the first tick with room polls";
    EXPECT_TRUE(polls.modifiers);
    EXPECT_FALSE(polls.meters) << "1 ms after the last meter poll";

    // The last parameter poll was at 1001, so 1101 is exactly 100 ms later and too early, and 1102
    // passes. The modifiers need more than 600 ms and stay out.
    polls = schedule.Due(1101, intervals, 0, false, 58);
    EXPECT_FALSE(polls.parameters) << "exactly one interval later";
    polls = schedule.Due(1102, intervals, 0, false, 58);
    EXPECT_TRUE(polls.parameters);
    EXPECT_FALSE(polls.modifiers);
}

TEST(EditorPollSchedule, NothingIsPolledWhileCoveredWithoutABlockOrWhileBusy)
{
    PollIntervals intervals;
    intervals.paramPollMs = 100;
    intervals.modifierPollMs = 600;
    intervals.meterPollMs = 33;
    EditorPollSchedule schedule;
    // Three separate reasons to poll nothing: the editor is covered, the effect id is 0, or the
    // intervals are the default ones. All ask the same schedule at 5000, so a stamp moved by one
    // of them would spoil the last check.
    for (const auto& polls : { schedule.Due(5000, intervals, 0, true, 58), schedule.Due(5000, intervals, 0, false, 0),
                               schedule.Due(5000, PollIntervals {}, 0, false, 58) })
    {
        EXPECT_FALSE(polls.parameters);
        EXPECT_FALSE(polls.modifiers);
        EXPECT_FALSE(polls.meters);
    }
    EXPECT_TRUE(schedule.Due(5000, intervals, 0, false, 58).parameters) << "the stamps did not move meanwhile";
}
}
