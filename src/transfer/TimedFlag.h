#pragma once
#include <juce_core/juce_core.h>

namespace transfer
{
// A flag that clears itself once its time-out has passed since it was set: an outstanding query that gets no
// answer may be asked again. Times are millisecond readings compared by unsigned subtraction.
class TimedFlag
{
public:
    explicit TimedFlag(juce::uint32 timeoutMs) : m_timeoutMs(timeoutMs) {}

    void Set(juce::uint32 nowMs);
    void Clear() { m_set = false; }
    // The flag, unless more than the time-out has passed since Set; then it clears itself and answers false.
    bool IsSet(juce::uint32 nowMs);

private:
    juce::uint32 m_timeoutMs;
    juce::uint32 m_startMs = 0;
    bool m_set = false;
};
}
