#pragma once
#include <juce_events/juce_events.h>
#include <functional>

namespace t3ktest
{
// Runs the message loop until done() holds or limitMs of real time have passed; returns done().
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto endAt = juce::Time::getMillisecondCounter() + (juce::uint32) limitMs;
    while (!done() && juce::Time::getMillisecondCounter() < endAt)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    return done();
}
}
