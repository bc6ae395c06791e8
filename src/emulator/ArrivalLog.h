#pragma once
#include <juce_audio_basics/juce_audio_basics.h>
#include <vector>

namespace emulator
{
// When each SysEx message reached the device's input, on the device's clock, with its bytes. It records only
// between Start and Stop, so a device that nobody watches keeps nothing. Safe to use from any thread.
class ArrivalLog
{
public:
    struct Arrival
    {
        juce::int64 atMs = 0;
        juce::MemoryBlock bytes;
    };

    // Forgets what was recorded and records every later arrival.
    void Start();
    void Stop();
    void Record(juce::int64 atMs, const juce::MidiMessage& message);
    std::vector<Arrival> Arrivals() const;

private:
    mutable juce::CriticalSection m_lock;
    bool m_recording = false;
    std::vector<Arrival> m_arrivals;
};
}
