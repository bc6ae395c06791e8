/*
 * Keeps the record of a stepped run: the step list, the cursor and the outcome. Steps are added
 * once and survive Reset, which only clears the run's own fields, so the same list can be run
 * again.
 */
#include "app/LumStateMachine.h"

namespace app
{
LumStateMachine::LumStateMachine(const Clock& clock) : m_clock(clock)
{
    LumStateMachine::Reset();
}

void LumStateMachine::Reset()
{
    m_active = false;
    m_stepIndex = 0;
    m_result = kStateMachineIdle;
    m_endStep = 0;
    m_refusalCode = 0;
    m_startTimeMs = 0;
    m_endTimeMs = 0;
    m_retryCount = 0;
}

void LumStateMachine::Advance()
{
    ++m_stepIndex;
    // Retries are counted per step, so a new step starts from 0.
    m_retryCount = 0;
}

void LumStateMachine::Finish(juce::uint32 result)
{
    // An operation ends with an outcome: neither idle nor still running.
    jassert(result >= kStateMachineCompleted && result <= kStateMachineCancelled);
    m_active = false;
    m_result = result;
    // Read while the cursor still stands where the run ended; past the last step this gives
    // kEndStepId.
    m_endStep = CurrentStepId();
    m_endTimeMs = NowMs();
    m_lastStartTimeMs = m_startTimeMs;
}

void LumStateMachine::AddStep(juce::uint32 id, juce::uint8 required)
{
    // The two arrays share one index and must grow together.
    m_stepIds.add(id);
    m_stepRequired.add(required);
}

juce::uint32 LumStateMachine::CurrentStepId() const
{
    if (m_stepIndex < 0)
        return kBeginStepId;
    if (m_stepIndex >= m_stepIds.size())
        return kEndStepId;
    return m_stepIds.getUnchecked(m_stepIndex);
}

bool LumStateMachine::IsCurrentStepRequired() const
{
    return juce::isPositiveAndBelow(m_stepIndex, m_stepRequired.size())
           && m_stepRequired.getUnchecked(m_stepIndex) != 0;
}

juce::uint32 LumStateMachine::NowMs() const
{
    return static_cast<juce::uint32>(m_clock.NowMs());
}
}
