/*
 * Checks that the manual clock moves only by Advance and Set, even backwards, and that the system
 * clock never decreases.
 */
#include <gtest/gtest.h>
#include "app/Clock.h"

TEST(Clock, ManualClockMovesOnlyWhenTold)
{
    app::ManualClock clock(500);
    EXPECT_EQ(clock.NowMs(), 500);
    clock.Advance(3000);
    EXPECT_EQ(clock.NowMs(), 3500);
    clock.Set(10);
    EXPECT_EQ(clock.NowMs(), 10);
}

TEST(Clock, SystemClockNeverGoesBack)
{
    const auto first = app::Clock::System().NowMs();
    EXPECT_GE(app::Clock::System().NowMs(), first);
}
