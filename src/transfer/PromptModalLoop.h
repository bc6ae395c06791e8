#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>

namespace transfer
{
// A modal loop for the transfer window that reacts to another thread's post at once. JUCE's own modal loop idles
// in fixed one-millisecond sleeps that a posted message does not cut short, which costs a backup most of a
// millisecond per request; this one waits on its own wake-up instead and dispatches through the message manager.
class PromptModalLoop
{
public:
    // Any thread, after posting to the message thread: the waiting loop dispatches now rather than at its next
    // check. The hook stays safe to call after the loop has gone.
    std::function<void()> WakeHook() const;

    // Message thread: waits for a wake-up (or at most maxWaitMs), then dispatches every message and event that
    // waits, without idling. False once the application has been asked to quit.
    bool DispatchPromptly(int maxWaitMs);

    // Message thread: runs the component modally (entering the modal state when it is not yet in it) until it
    // leaves that state, and gives its modal result. Between wake-ups it dispatches every millisecond, as often
    // as JUCE's loop does. The component may delete itself when dismissed. Keyboard focus goes back where it was.
    int Run(juce::Component& modal);

private:
    // Shared with the hooks, which other threads may hold a little longer than the loop lives.
    std::shared_ptr<juce::WaitableEvent> m_wake = std::make_shared<juce::WaitableEvent>();
};
}
