/*
 * Keeps the timestamps and the delay behind the port retries.
 */
#include "mainwindow/PortRetrySchedule.h"

namespace mainwindow
{
bool PortRetrySchedule::NoteTick(juce::int64 wallMs)
{
    // m_ticked keeps the first tick from being measured against the initial 0. Later, a gap of
    // 10000 ms gives false and one of 10001 gives true.
    const bool slept = m_ticked && wallMs - m_lastTickWallMs >= kSleepGapMs;
    m_lastTickWallMs = wallMs;
    m_ticked = true;
    return slept;
}

void PortRetrySchedule::NoteAttempt(juce::int64 nowMs)
{
    m_retryStartMs = nowMs;
    m_retryDelayMs = kRetryDelayMs;
}

void PortRetrySchedule::NoteSleep(juce::int64 nowMs)
{
    m_retryStartMs = nowMs;
    m_retryDelayMs = kAfterSleepDelayMs;
}
}
