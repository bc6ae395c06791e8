#pragma once
#include <juce_core/juce_core.h>
#include <atomic>

namespace app
{
// Every retry, time-out, hold-off and blink reads the time from a Clock, so tests can move time on
// instead of sleeping.
class Clock
{
public:
    virtual ~Clock() = default;

    // Milliseconds on a monotonic scale; only differences are meaningful.
    virtual juce::int64 NowMs() const = 0;

    // The process-wide clock backed by JUCE's high-resolution counter.
    static Clock& System();
};

// A clock that only moves when told to; safe to read and advance from any thread.
class ManualClock : public Clock
{
public:
    explicit ManualClock(juce::int64 startMs = 1000000) : m_nowMs(startMs) {}

    juce::int64 NowMs() const override { return m_nowMs.load(); }
    void Advance(juce::int64 ms) { m_nowMs.fetch_add(ms); }
    void Set(juce::int64 ms) { m_nowMs.store(ms); }

private:
    std::atomic<juce::int64> m_nowMs;
};
}
