#pragma once
#include "comm/engine/MidiProcessing.h"

namespace testsupport
{
// Waits (at most 5 s of real time) until the engine holds no transaction, so a test's manual clock moves on
// only once the emulated Kestrel has answered what was asked, as a device answering at once would.
inline void WaitUntilEngineIdle(comm::MidiProcessing& engine)
{
    const auto end = juce::Time::getMillisecondCounter() + 5000;
    while (!engine.IsIdle() && juce::Time::getMillisecondCounter() < end)
    {
        engine.notify();
        juce::Thread::yield();
    }
}
}
