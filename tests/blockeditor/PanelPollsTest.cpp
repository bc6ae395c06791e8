/*
 * Checks when the modifier dialog's polls fall due, when its controls are enabled, which value
 * request it uses, and which amps the info panel plans to read from the grid. Times and grid cells
 * are passed in by hand, so no timer or device is involved. The schedule remembers its last polls,
 * so the calls to Due in a test depend on their order.
 */
#include <gtest/gtest.h>
#include "blockeditor/ampinfo/AmpInfoLines.h"
#include "blockeditor/ampinfo/AmpInfoReads.h"
#include "blockeditor/modifier/ModifierPolls.h"

namespace panelpolls
{
using namespace blockeditor;
using namespace blockeditor::ampinfo;

TEST(ModifierDialogPolls, OnlyTheTargetIsPolledWhileNoModifierIsShown)
{
    ModifierPollIntervals intervals;
    intervals.targetMs = 33;
    intervals.valuesMs = 100;
    intervals.curvesMs = 33;
    ModifierPollSchedule schedule;

    auto polls = schedule.Due(1000, intervals, 0);
    EXPECT_TRUE(polls.target);
    EXPECT_FALSE(polls.parameters);
    EXPECT_FALSE(polls.display);

    // The parameters and the display were not polled at 1000, so both are due as soon as a
    // modifier shows.
    polls = schedule.Due(1010, intervals, 7);
    EXPECT_FALSE(polls.target) << "10 ms after the last target poll";
    EXPECT_TRUE(polls.parameters);
    EXPECT_TRUE(polls.display);

    // The target was last polled 44 ms ago, past its 33. The other two were polled 34 ms ago,
    // which is enough for the display but not for the 100 ms of the parameters.
    polls = schedule.Due(1044, intervals, 7);
    EXPECT_TRUE(polls.target);
    EXPECT_FALSE(polls.parameters);
    EXPECT_TRUE(polls.display);

    polls = schedule.Due(5000, ModifierPollIntervals {}, 7);
    EXPECT_FALSE(polls.target || polls.parameters || polls.display) << "busy: every interval is 0";
}

TEST(ModifierDialogPolls, ControlsFollowTheModifierShownAndTheParameterZeroBinding)
{
    EXPECT_FALSE(ModifierControlsEnabled(0, std::nullopt));
    EXPECT_FALSE(ModifierControlsEnabled(0, juce::uint16 { 7 }));
    EXPECT_TRUE(ModifierControlsEnabled(7, std::nullopt));
    EXPECT_TRUE(ModifierControlsEnabled(7, juce::uint16 { 7 }));
    EXPECT_FALSE(ModifierControlsEnabled(7, juce::uint16 { 0 })) << "the parameter-0 binding reports effect 0";
    EXPECT_EQ(ModifierValueRequest(true), blockeditor::requests::ValueRequest::Command27);
    EXPECT_EQ(ModifierValueRequest(false), blockeditor::requests::ValueRequest::Command26);
}

TEST(AmpInfoPolls, HeldAmpsAreReadAndMissingOnesShownAsNotUsed)
{
    std::array<device::GridCell, device::kGridCellCount> cells {};
    auto plan = AmpInfoPlan(cells, false);
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(plan[0].effectId, kAmp1);
    EXPECT_FALSE(plan[0].present);

    // Amp 2 sits in an earlier cell than amp 1 but still comes second in the plan, so the order
    // does not follow the grid.
    cells[20].effectId = kAmp2;
    cells[83].effectId = kAmp1;
    plan = AmpInfoPlan(cells, true);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_TRUE(plan[0].present);
    EXPECT_EQ(plan[1].effectId, kAmp2);
    EXPECT_TRUE(plan[1].present);
}
}
