#pragma once
#include <juce_events/juce_events.h>
#include <functional>

namespace app
{
// Turns SIGTERM and SIGINT into an orderly quit: the handler only sets a flag and wakes the message loop through a
// pipe, whose reading end calls onQuitRequested once per signal. One watcher at a time.
class QuitSignalWatcher
{
public:
    // onQuitRequested is called on the message thread (when the loop reads the pipe, or from Poll).
    explicit QuitSignalWatcher(std::function<void()> onQuitRequested);
    ~QuitSignalWatcher();
    QuitSignalWatcher(const QuitSignalWatcher&) = delete;
    QuitSignalWatcher& operator=(const QuitSignalWatcher&) = delete;

    // Checks the flag now (the message loop does this whenever a signal has come).
    void Poll();

private:
    std::function<void()> m_onQuitRequested;
    int m_wake[2] = { -1, -1 };
};
}
