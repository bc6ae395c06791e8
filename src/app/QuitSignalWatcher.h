#pragma once
#include <juce_events/juce_events.h>
#include <functional>

namespace app
{
// Turns SIGTERM and SIGINT into an orderly quit: the handler only sets a flag, a message-thread timer sees it
// and calls onQuitRequested once per signal. One watcher at a time.
class QuitSignalWatcher : private juce::Timer
{
public:
    // onQuitRequested is called on the message thread (from the watcher's timer).
    explicit QuitSignalWatcher(std::function<void()> onQuitRequested);
    ~QuitSignalWatcher() override;

    // Checks the flag now (the timer does this every 100 ms).
    void Poll();

private:
    void timerCallback() override { Poll(); }

    std::function<void()> m_onQuitRequested;
};
}
