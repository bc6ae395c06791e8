#pragma once
#include "comm/engine/MidiProcessing.h"

namespace testsupport
{
// Waits (at most 250 ms of real time) until the engine holds no transaction, so a test's manual clock moves on
// only once the emulated Kestrel has answered what was asked, as a device answering at once would. The bound
// keeps a request the device never answers from holding the clock: it times out after 3 s of manual time,
// about 90 beats.
inline void WaitUntilEngineIdle(comm::MidiProcessing& engine)
{
    const auto end = juce::Time::getMillisecondCounter() + 250;
    while (!engine.IsIdle() && juce::Time::getMillisecondCounter() < end)
    {
        engine.notify();
        juce::Thread::yield();
    }
}
}
