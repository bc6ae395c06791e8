/*
 * These tests drive a state machine that walks a list of steps, each with an id and a required
 * flag, and records how and when a run ended. Time comes from a manual clock, so durations are
 * exact. The fixture fills the step list and starts a run by setting the members directly; Advance
 * then moves the index, and Finish stores the outcome. The steps outlive a run, which is why one
 * list can serve several runs.
 */
#include <gtest/gtest.h>
#include "app/LumStateMachine.h"

namespace
{
class LumStateMachineTest : public ::testing::Test
{
protected:
    // Declared before machine, which is built from it and must not outlive it.
    app::ManualClock clock { 5000 };
    app::LumStateMachine machine { clock };

    void AddSteps(std::initializer_list<std::pair<juce::uint32, juce::uint8>> steps)
    {
        for (const auto& step : steps)
            machine.AddStep(step.first, step.second);
    }

    // Reset comes first because it clears the result and the times that the following lines set.
    void Start()
    {
        machine.Reset();
        machine.m_active = true;
        machine.m_startTimeMs = machine.NowMs();
        machine.m_result = app::kStateMachineRunning;
    }
};
}

TEST_F(LumStateMachineTest, ConstructedIdle)
{
    EXPECT_FALSE(machine.m_active);
    EXPECT_EQ(machine.m_result, app::kStateMachineIdle);
    EXPECT_EQ(machine.m_waitMessage, "Please wait... Communicating");
    EXPECT_EQ(machine.m_waitMessageDelayMs, 125u);
    EXPECT_TRUE(machine.m_showWaitMessage);
    EXPECT_TRUE(machine.m_showWaitCursor);
    EXPECT_TRUE(machine.m_reportFailure);
    EXPECT_EQ(machine.CurrentStepId(), app::LumStateMachine::kEndStepId) << "empty list is at its end";
}

TEST_F(LumStateMachineTest, CurrentStepIdByIndex)
{
    AddSteps({ { 0, 1 }, { 40, 0 }, { 41, 1 }, { 1, 1 } });
    struct Case
    {
        int index;
        juce::uint32 step;
        bool required;
    };
    // An index below zero gives step 0 and one past the list gives step 1, neither of them
    // required. Index 3 also gives step 1, but there it is a listed step with its own flag, so it
    // is required.
    const Case cases[] = { { -1, 0, false }, { 0, 0, true },  { 1, 40, false }, { 2, 41, true },
                           { 3, 1, true },   { 4, 1, false }, { 99, 1, false } };
    for (const auto& c : cases)
    {
        machine.m_stepIndex = c.index;
        EXPECT_EQ(machine.CurrentStepId(), c.step) << "index " << c.index;
        EXPECT_EQ(machine.IsCurrentStepRequired(), c.required) << "index " << c.index;
    }
}

// Advance clears the retry count and keeps counting past the list: with two steps, three calls
// take the index from 0 to 3, while the step id stays at the end step.
TEST_F(LumStateMachineTest, AdvancePastEndStaysAtEndStep)
{
    AddSteps({ { 0, 1 }, { 7, 1 } });
    machine.m_retryCount = 2;
    machine.Advance();
    EXPECT_EQ(machine.CurrentStepId(), 7u);
    EXPECT_EQ(machine.m_retryCount, 0);
    machine.Advance();
    machine.Advance();
    EXPECT_EQ(machine.m_stepIndex, 3);
    EXPECT_EQ(machine.CurrentStepId(), 1u);
}

TEST_F(LumStateMachineTest, FinishRecordsOutcomeAndTimes)
{
    AddSteps({ { 0, 1 }, { 9, 1 }, { 1, 1 } });
    const juce::uint32 results[] = { app::kStateMachineCompleted, app::kStateMachineAborted, app::kStateMachineFailed,
                                     app::kStateMachineCancelled };
    for (const auto result : results)
    {
        // The clock is not set back between rounds, so the runs start at 5000, 5250, 5500 and
        // 5750. A start time left over from the round before would therefore show.
        Start();
        // Copied before Finish, so the checks below do not depend on what Finish leaves in
        // m_startTimeMs.
        const auto started = machine.m_startTimeMs;
        machine.Advance();
        clock.Advance(250);
        machine.Finish(result);

        EXPECT_FALSE(machine.m_active);
        EXPECT_EQ(machine.m_result, result);
        // One Advance from index 0 reaches the second step, whose id is 9, and that is the step
        // the run ended on.
        EXPECT_EQ(machine.m_endStep, 9u);
        EXPECT_EQ(machine.m_stepIndex, 1) << "Finish keeps the index";
        EXPECT_EQ(machine.m_endTimeMs - started, 250u);
        EXPECT_EQ(machine.m_lastStartTimeMs, started);
    }
}

// Reset clears what belongs to one run: index, result, end step and both times. The steps, name,
// begin status and last start time must stay.
TEST_F(LumStateMachineTest, ResetKeepsStepsAndLastStart)
{
    AddSteps({ { 0, 1 }, { 1, 1 } });
    Start();
    machine.m_name = "Read presets";
    machine.m_beginStatus = 11;
    machine.Advance();
    machine.Finish(app::kStateMachineCompleted);
    const auto lastStart = machine.m_lastStartTimeMs;

    machine.Reset();
    EXPECT_EQ(machine.m_stepIndex, 0);
    EXPECT_EQ(machine.m_result, app::kStateMachineIdle);
    EXPECT_EQ(machine.m_endStep, 0u);
    EXPECT_EQ(machine.m_startTimeMs, 0u);
    EXPECT_EQ(machine.m_endTimeMs, 0u);
    EXPECT_EQ(machine.m_lastStartTimeMs, lastStart);
    EXPECT_EQ(machine.m_stepIds.size(), 2);
    EXPECT_EQ(machine.m_name, "Read presets");
    EXPECT_EQ(machine.m_beginStatus, 11u);
}

// The start is 0xFFFFFF00, and 0x200 ms later the 32-bit time has wrapped to 0x100. Unsigned
// subtraction still gives 0x200, although the end is the smaller number, so durations must be
// taken as differences and not by comparing the two times.
TEST_F(LumStateMachineTest, TimesWrapAt32Bits)
{
    clock.Set(0xFFFFFF00LL);
    Start();
    clock.Advance(0x200);
    machine.Finish(app::kStateMachineCompleted);
    EXPECT_EQ(machine.m_endTimeMs - machine.m_lastStartTimeMs, 0x200u);
    EXPECT_LT(machine.m_endTimeMs, machine.m_lastStartTimeMs);
}
