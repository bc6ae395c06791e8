#pragma once
#include <juce_events/juce_events.h>
#include <functional>
#include <memory>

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

// Runs the message loop until everything posted to it before this call has been delivered, in order. A check
// that a reply already posted changed nothing waits for this, not for a time.
inline bool pumpPosted()
{
    auto delivered = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([delivered] { *delivered = true; });
    return pumpUntil([delivered] { return *delivered; });
}
}
