#include "device/worker/PollSchedule.h"
#include <gtest/gtest.h>

namespace
{
device::PollPass Pass(juce::uint32 stateMs, juce::uint32 blockMs, bool statePaused = false, bool blockPaused = false)
{
    device::PollPass pass;
    pass.stateMs = stateMs;
    pass.blockMs = blockMs;
    pass.statePaused = statePaused;
    pass.blockPaused = blockPaused;
    return pass;
}

// Both polls last ran at 1000 ms.
device::PollSchedule PolledAt1000()
{
    device::PollSchedule schedule;
    schedule.StatePolled(1000);
    schedule.BlocksPolled(1000);
    return schedule;
}

TEST(PollSchedule, PollsAreDueOncePastTheirInterval)
{
    struct Case
    {
        device::PollPass pass;
        juce::int64 nowMs;
        bool stateChanged;
        bool stateDue;
        bool blocksDue;
    };
    const Case cases[] = {
        { Pass(750, 500), 1500, false, false, false }, // the block interval just reached, not passed
        { Pass(750, 500), 1501, false, false, true },
        { Pass(750, 500), 1751, false, true, true },
        { Pass(750, 500), 1100, true, false, true }, // a changed state asks for the blocks at once
        { Pass(750, 500, true, false), 5000, false, false, true }, // paused polls are never due
        { Pass(750, 500, false, true), 5000, true, true, false },
        { Pass(0, 0), 5000, true, false, false }, // an interval of 0 switches its poll off
    };
    const auto schedule = PolledAt1000();
    for (const auto& c : cases)
    {
        EXPECT_EQ(schedule.IsStatePollDue(c.pass, c.nowMs), c.stateDue) << c.nowMs;
        EXPECT_EQ(schedule.IsBlockPollDue(c.pass, c.nowMs, c.stateChanged), c.blocksDue) << c.nowMs;
    }
}

TEST(PollSchedule, SleepsUntilTheNearerPollIsDueWithinOneTo20Ms)
{
    struct Case
    {
        device::PollPass pass;
        juce::int64 nowMs;
        int waitMs;
    };
    const Case cases[] = {
        { Pass(750, 500), 1495, 6 }, // the block poll is due first
        { Pass(750, 30), 1010, 20 }, // never longer than 20 ms
        { Pass(750, 500), 1600, 1 }, // already due: at once
        { Pass(10, 500, false, true), 1005, 6 }, // the paused block poll does not count
        { Pass(0, 0), 1005, 20 }, // no poll on: the longest sleep
    };
    const auto schedule = PolledAt1000();
    for (const auto& c : cases)
        EXPECT_EQ(schedule.WaitMs(c.pass, c.nowMs), c.waitMs) << c.nowMs;
}
}
