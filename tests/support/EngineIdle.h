#pragma once
#include "comm/engine/MidiProcessing.h"

namespace testsupport
{
// Waits (at most 250 ms of real time) until the engine holds no transaction, so a test's manual clock moves on
// only once the emulated Kestrel has answered what was asked, as a device answering at once would. The bound
// keeps a request the device never answers from holding the clock: it times out after 3 s of manual time,
// about 90 beats. A test that needs every answer to a burst of requests, on a loaded machine, gives a longer bound.
inline void WaitUntilEngineIdle(comm::MidiProcessing& engine, juce::uint32 limitMs = 250)
{
    const auto end = juce::Time::getMillisecondCounter() + limitMs;
    while (!engine.IsIdle() && juce::Time::getMillisecondCounter() < end)
    {
        engine.notify();
        juce::Thread::yield();
    }
}
}
