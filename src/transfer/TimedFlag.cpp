/*
 * Keeps a flag that expires only when IsSet is asked, and that Set restarts.
 */
#include "transfer/TimedFlag.h"

namespace transfer
{
void TimedFlag::Set(juce::uint32 nowMs)
{
    m_set = true;
    m_startMs = nowMs;
}

bool TimedFlag::IsSet(juce::uint32 nowMs)
{
    if (m_set && nowMs - m_startMs > m_timeoutMs)
        m_set = false;
    return m_set;
}
}
