#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// One pass of the polling job: the intervals of its two polls (0 switches a poll off) and whether the owner
// holds them.
struct PollPass
{
    juce::uint32 stateMs = 0;
    juce::uint32 blockMs = 0;
    bool statePaused = false;
    bool blockPaused = false;

    bool IsStatePollOn() const { return !statePaused && stateMs != 0; }
    bool IsBlockPollOn() const { return !blockPaused && blockMs != 0; }
};

// When the polling job asks the device again. The current state is asked for once its interval has passed,
// the block states once theirs has passed or at once after the state changed; between passes the job
// sleeps until the nearer poll is due, at least 1 and at most 20 ms.
class PollSchedule
{
public:
    static constexpr juce::int64 kMaxWaitMs = 20;

    bool IsStatePollDue(const PollPass& pass, juce::int64 nowMs) const;
    bool IsBlockPollDue(const PollPass& pass, juce::int64 nowMs, bool stateChanged) const;
    void StatePolled(juce::int64 nowMs) { m_lastStateMs = nowMs; }
    void BlocksPolled(juce::int64 nowMs) { m_lastBlockMs = nowMs; }
    int WaitMs(const PollPass& pass, juce::int64 nowMs) const;

private:
    juce::int64 m_lastStateMs = 0;
    juce::int64 m_lastBlockMs = 0;
};
}
