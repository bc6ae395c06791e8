/*
 * Checks at which ticks the poll schedule asks for parameters, modifiers and meters. Due takes the
 * time in milliseconds, the intervals, the queue length, the covered flag and the block. The
 * schedule keeps a time stamp for each kind of poll, so the calls within a test build on one
 * another and their order matters.
 */
#include <gtest/gtest.h>
#include "blockeditor/requests/EditorPollSchedule.h"
#include "blockeditor/requests/EditorPollTable.h"
#include "visits/PollRules.h"

namespace
{
using namespace blockeditor::requests;
using visits::PollIntervals;
using visits::QueueGatePasses;

TEST(EditorPollSchedule, QueueGatePassesAt49AndBlocksAt50)
{
    EXPECT_TRUE(visits::QueueGatePasses(49, kEditorQueueLimit));
    EXPECT_FALSE(visits::QueueGatePasses(50, kEditorQueueLimit));

    visits::PollIntervals intervals;
    intervals.paramPollMs = 100;
    intervals.modifierPollMs = 600;
    intervals.meterPollMs = 33;
    EditorPollSchedule schedule;

    // With 50 requests queued only the meters are polled, so only their stamp moves to 1000.
    auto polls = schedule.Due(1000, intervals, 50, false, 58);
    EXPECT_FALSE(polls.parameters);
    EXPECT_FALSE(polls.modifiers);
    EXPECT_TRUE(polls.meters) << "the meter poll has no queue limit";

    polls = schedule.Due(1001, intervals, 49, false, 58);
    EXPECT_TRUE(polls.parameters) << "the stamps stayed: the first tick with room polls";
    EXPECT_TRUE(polls.modifiers);
    EXPECT_FALSE(polls.meters) << "1 ms after the last meter poll";

    // Parameters were last polled at 1001 with an interval of 100. At 1101 exactly 100 ms have
    // passed, which is not yet enough, and at 1102 it is 101. The modifiers, at 101 of 600 ms,
    // still wait.
    polls = schedule.Due(1101, intervals, 0, false, 58);
    EXPECT_FALSE(polls.parameters) << "exactly one interval later";
    polls = schedule.Due(1102, intervals, 0, false, 58);
    EXPECT_TRUE(polls.parameters);
    EXPECT_FALSE(polls.modifiers);
}

TEST(EditorPollSchedule, NothingIsPolledWhileCoveredWithoutABlockOrWhileBusy)
{
    visits::PollIntervals intervals;
    intervals.paramPollMs = 100;
    intervals.modifierPollMs = 600;
    intervals.meterPollMs = 33;
    EditorPollSchedule schedule;
    // Each call fails one condition only: the editor is covered, the block is 0, or the intervals
    // are the default ones.
    for (const auto& polls : { schedule.Due(5000, intervals, 0, true, 58), schedule.Due(5000, intervals, 0, false, 0),
                               schedule.Due(5000, visits::PollIntervals {}, 0, false, 58) })
    {
        EXPECT_FALSE(polls.parameters);
        EXPECT_FALSE(polls.modifiers);
        EXPECT_FALSE(polls.meters);
    }
    // Asked at the same time as the calls above: had one of them moved the stamp to 5000, no time
    // would have passed and this would be false.
    EXPECT_TRUE(schedule.Due(5000, intervals, 0, false, 58).parameters) << "the stamps did not move meanwhile";
}
}
