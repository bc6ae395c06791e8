#pragma once
#include <juce_core/juce_core.h>

namespace mainwindow
{
// When the heartbeat may try to reopen the MIDI ports, and whether the computer slept between two ticks.
// Times are milliseconds of the caller's clocks.
class PortRetrySchedule
{
public:
    static constexpr juce::int64 kRetryDelayMs = 1000;
    static constexpr juce::int64 kAfterSleepDelayMs = 5000;
    // A gap of more than 10 s between two ticks means the computer slept.
    static constexpr juce::int64 kSleepGapMs = 10001;

    // The first attempt is due more than one delay after startMs.
    explicit PortRetrySchedule(juce::int64 startMs) : m_retryStartMs(startMs) {}

    // Records a tick at wall-clock time wallMs; true when the previous tick was at least kSleepGapMs earlier.
    bool NoteTick(juce::int64 wallMs);
    bool IsRetryDue(juce::int64 nowMs) const { return nowMs - m_retryStartMs > m_retryDelayMs; }
    void NoteAttempt(juce::int64 nowMs);
    void NoteSleep(juce::int64 nowMs);

    juce::int64 GetDelayMs() const { return m_retryDelayMs; }

private:
    juce::int64 m_retryStartMs;
    juce::int64 m_retryDelayMs = kRetryDelayMs;
    juce::int64 m_lastTickWallMs = 0;
    bool m_ticked = false;
};
}
