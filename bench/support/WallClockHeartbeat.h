#pragma once
#include "support/IdentifiedKestrel.h"
#include <functional>

namespace benchsupport
{
// The program's heartbeat over an identified emulated Kestrel, in real time: a visit every 33 ms of the wall clock,
// and the clock that every time-out reads following the wall clock from the heartbeat's start.
class WallClockHeartbeat
{
public:
    using Visit = std::function<void(juce::uint32 nowMs)>;

    WallClockHeartbeat(IdentifiedKestrel& emulated, Visit visit)
        : m_emulated(emulated), m_visit(std::move(visit)), m_wallStartMs(juce::Time::getMillisecondCounterHiRes()),
          m_clockStartMs(emulated.clock.NowMs())
    {
    }

    // Pumps the engine and the device model until done holds, giving the visit its turn whenever a heartbeat is
    // due; false when done did not hold within the pump's bound.
    bool RunUntil(const std::function<bool()>& done)
    {
        return m_emulated.PumpUntil([&] {
            FollowWallClock();
            return done();
        });
    }

    int Visits() const { return m_visits; }

private:
    void FollowWallClock()
    {
        const auto elapsed = static_cast<juce::int64>(juce::Time::getMillisecondCounterHiRes() - m_wallStartMs);
        m_emulated.clock.Set(m_clockStartMs + elapsed);
        const auto now = m_emulated.clock.NowMs();
        if (now - m_lastVisitMs < kHeartbeatMs)
            return;
        m_lastVisitMs = now;
        if (m_visit)
            m_visit(static_cast<juce::uint32>(now));
        ++m_visits;
    }

    static constexpr juce::int64 kHeartbeatMs = 33;
    IdentifiedKestrel& m_emulated;
    Visit m_visit;
    double m_wallStartMs;
    juce::int64 m_clockStartMs;
    juce::int64 m_lastVisitMs = 0;
    int m_visits = 0;
};
}
