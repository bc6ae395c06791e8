#include "footctrl/editor/BlinkPhase.h"
#include <gtest/gtest.h>
#include <string>

using namespace footctrl;

// Ticks of 100 ms after blinking starts: the first period is one tick short, then the 2-second cycle lit 800 ms,
// dark 200, lit 300, dark 200, lit 300, dark 200.
TEST(BlinkPhase, FollowsTheTwoSecondPattern)
{
    BlinkPhase phase;
    phase.Restart();
    std::string seen;
    for (int tick = 0; tick < 24; ++tick)
    {
        phase.Tick();
        seen += phase.IsLit() ? 'L' : '.';
    }
    EXPECT_EQ(seen, "LL..LLL..LLL..LLLLLLLL..");
}

TEST(BlinkPhase, TickReportsOnlyChanges)
{
    BlinkPhase phase;
    phase.Restart();
    int changes = 0;
    for (int tick = 0; tick < 4 + 20; ++tick)
        changes += phase.Tick() ? 1 : 0;
    EXPECT_EQ(changes, 1 + 6 + 1) << "six changes a cycle, after the short first period";
}

TEST(BlinkPhase, DropModesFromShiftAndCtrl)
{
    EXPECT_EQ(DropModeOf(false, true), DropMode::Move);
    EXPECT_EQ(DropModeOf(true, false), DropMode::Copy);
    EXPECT_EQ(DropModeOf(true, true), DropMode::Swap);
    EXPECT_EQ(DropModeOf(false, false), DropMode::Swap);
}
