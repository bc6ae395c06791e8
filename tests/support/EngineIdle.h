#pragma once
#include "comm/engine/MidiProcessing.h"

namespace testsupport
{
// Waits (at most 250 ms of real time) until the engine holds no transaction, so a test's manual clock moves on
// only once the emulated Kestrel has answered what was asked, as a device answering at once would. The bound
// keeps a request the device never answers from holding the clock: it times out after 3 s of manual time,
// about 90 beats. A test that needs every answer to a burst of requests, on a loaded machine, gives a longer bound.
// The engine is woken once to look at the moved clock; after that it wakes by itself on each reply, and this
// thread sleeps until one of its passes ends.
inline void WaitUntilEngineIdle(comm::MidiProcessing& engine, juce::uint32 limitMs = 250)
{
    const auto end = juce::Time::getMillisecondCounter() + limitMs;
    engine.notify();
    while (!engine.IsIdle())
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (now >= end)
            break;
        engine.WaitForPass(static_cast<int>(end - now));
    }
}

// Waits (at most 5 s of real time) until what the engine sent has reached the emulated unit, so the unit sees each
// message at the time on the test's clock it was sent, while it answers nothing or holds its answers (the engine
// then never goes idle). The unit's own thread takes requests in without a signal: this looks again after each of
// the engine's passes. A unit whose ports have vanished takes nothing in: there is nothing to wait for.
template <typename Unit>
void WaitUntilTakenIn(comm::MidiProcessing& engine, const Unit& unit)
{
    const auto end = juce::Time::getMillisecondCounter() + 5000;
    while (!unit.IsVanished() && (engine.HasUnsentRequests() || unit.PendingRequests() > 0)
           && juce::Time::getMillisecondCounter() < end)
    {
        engine.notify();
        engine.WaitForPass(1);
    }
}

// One heartbeat's wait against an emulated unit that may hold each reply a while: moves the clock on by stepMs
// (past a held reply's hold), then waits (at most 250 ms of real time) until the engine is idle or the unit has taken
// in one more request (not while it is gone), so that the engine's time-outs run only on what the unit leaves
// unanswered, and a unit holding each reply gives one up each beat.
template <typename Unit, typename Clock>
void BeatPastHeldReplies(comm::MidiProcessing& engine, Unit& unit, Clock& clock, juce::int64 stepMs = 200)
{
    auto& tally = unit.Emulator().Tally();
    const int taken = tally.Total();
    clock.Advance(stepMs);
    engine.notify();
    const auto end = juce::Time::getMillisecondCounter() + 250;
    while (!unit.IsVanished() && !engine.IsIdle() && tally.Total() == taken
           && juce::Time::getMillisecondCounter() < end)
        engine.WaitForPass(5);
}
}
