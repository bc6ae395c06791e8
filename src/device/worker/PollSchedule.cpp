/*
 * Compares the time since each last poll with its interval; the caller supplies the clock and
 * reports polls back.
 */
#include "device/worker/PollSchedule.h"

namespace device
{
namespace
{
// Milliseconds until an interval is due again, plus one; 1 when it is already due.
juce::int64 WaitUntilDue(juce::int64 now, juce::int64 last, juce::uint32 intervalMs)
{
    const auto since = now - last;
    // The extra 1 is there because the due tests use a strict greater-than: 60 ms into an interval
    // of 100 the wait is 41, which lands on 101.
    return since >= (juce::int64) intervalMs ? 1 : (juce::int64) intervalMs - since + 1;
}
}

bool PollSchedule::IsStatePollDue(const PollPass& pass, juce::int64 nowMs) const
{
    return pass.IsStatePollOn() && nowMs - m_lastStateMs > (juce::int64) pass.stateMs;
}

bool PollSchedule::IsBlockPollDue(const PollPass& pass, juce::int64 nowMs, bool stateChanged) const
{
    return pass.IsBlockPollOn() && (stateChanged || nowMs - m_lastBlockMs > (juce::int64) pass.blockMs);
}

int PollSchedule::WaitMs(const PollPass& pass, juce::int64 nowMs) const
{
    // With both polls off, this cap is the wait.
    juce::int64 waitMs = kMaxWaitMs;
    if (pass.IsStatePollOn())
        waitMs = juce::jmin(WaitUntilDue(nowMs, m_lastStateMs, pass.stateMs), kMaxWaitMs);
    if (pass.IsBlockPollOn())
        waitMs = juce::jmin(waitMs, WaitUntilDue(nowMs, m_lastBlockMs, pass.blockMs));
    return (int) juce::jmax((juce::int64) 1, waitMs);
}
}
