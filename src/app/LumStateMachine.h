#pragma once
#include "app/Clock.h"
#include <juce_core/juce_core.h>

namespace app
{
// Outcome of a step-sequencer run (m_result).
enum StateMachineResult : juce::uint32
{
    kStateMachineIdle = 0,
    kStateMachineRunning = 1,
    kStateMachineCompleted = 2,
    kStateMachineAborted = 3,
    kStateMachineFailed = 4,
    kStateMachineCancelled = 5,
};

// The state record behind a multi-step device operation: its steps, a cursor, how a run presents itself
// and the outcome of the last run. The executor drives it; it runs nothing itself. Message thread only.
class LumStateMachine
{
public:
    static constexpr juce::uint32 kBeginStepId = 0;
    static constexpr juce::uint32 kEndStepId = 1;

    // Time stamps come from clock (the low 32 bits of its milliseconds, so they wrap like the platform counter).
    explicit LumStateMachine(const Clock& clock = Clock::System());
    virtual ~LumStateMachine() = default;

    virtual void Reset();
    virtual void Advance();
    void Finish(juce::uint32 result);
    void AddStep(juce::uint32 id, juce::uint8 required);

    // The step id at m_stepIndex; kEndStepId past the end, kBeginStepId below 0.
    juce::uint32 CurrentStepId() const;
    bool IsCurrentStepRequired() const;

    // The 32-bit millisecond counter of the clock.
    juce::uint32 NowMs() const;

    bool m_active = false;
    juce::int32 m_stepIndex = 0;
    juce::uint32 m_beginStatus = 0;
    juce::uint32 m_endStatus = 0;
    juce::Array<juce::uint32> m_stepIds;
    juce::Array<juce::uint8> m_stepRequired;
    juce::String m_name;
    juce::String m_waitMessage { "Please wait... Communicating" };
    bool m_showWaitMessage = true;
    juce::uint32 m_waitMessageDelayMs = 125;
    bool m_showWaitCursor = true;
    bool m_reportFailure = true;
    juce::uint32 m_startTimeMs = 0;
    juce::uint32 m_endTimeMs = 0;
    juce::uint32 m_lastStartTimeMs = 0;
    juce::uint8 m_retryCount = 0;
    juce::uint32 m_result = kStateMachineIdle;
    juce::uint32 m_endStep = 0;
    // The non-zero result with which the device refused data sent in the last run; 0 when it refused nothing.
    juce::uint32 m_refusalCode = 0;

private:
    const Clock& m_clock;
};
}
