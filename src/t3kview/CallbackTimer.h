#pragma once
#include <juce_events/juce_events.h>
#include <functional>

namespace t3kview
{
// A one-shot timer: it stops, then calls back.
class CallbackTimer : public juce::Timer
{
public:
    explicit CallbackTimer(std::function<void()> callback) : m_callback(std::move(callback)) {}
    void timerCallback() override
    {
        stopTimer();
        m_callback();
    }

private:
    std::function<void()> m_callback;
};
}
