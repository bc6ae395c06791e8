#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// The presets a batch set could not update, written by the job's worker thread and read on the message
// thread once the job has ended.
class BatchSetOutcome
{
public:
    void AddFailure(juce::uint32 preset)
    {
        const juce::ScopedLock lock(m_lock);
        m_failed.add(preset);
    }
    juce::Array<juce::uint32> GetFailures() const
    {
        const juce::ScopedLock lock(m_lock);
        return m_failed;
    }

private:
    juce::CriticalSection m_lock;
    juce::Array<juce::uint32> m_failed;
};
}
