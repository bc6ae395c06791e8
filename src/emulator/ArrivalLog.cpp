/*
 * Keeps received messages in one list behind a lock; Start empties it, and Arrivals can still read
 * it after Stop.
 */
#include "emulator/ArrivalLog.h"

namespace emulator
{
void ArrivalLog::Start()
{
    const juce::ScopedLock lock(m_lock);
    m_arrivals.clear();
    m_recording = true;
}

void ArrivalLog::Stop()
{
    const juce::ScopedLock lock(m_lock);
    m_recording = false;
}

void ArrivalLog::Record(juce::int64 atMs, const juce::MidiMessage& message)
{
    const juce::ScopedLock lock(m_lock);
    if (m_recording)
        m_arrivals.push_back({ atMs, juce::MemoryBlock(message.getRawData(), (size_t) message.getRawDataSize()) });
}

std::vector<ArrivalLog::Arrival> ArrivalLog::Arrivals() const
{
    const juce::ScopedLock lock(m_lock);
    // The copy is made under the lock, so later Record calls leave the caller's list alone.
    return m_arrivals;
}
}
