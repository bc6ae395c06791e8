#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A modal loop for the transfer window that reacts to another thread's post at once. JUCE's own modal loop idles
// in fixed one-millisecond sleeps that a posted message does not cut short, which costs a backup most of a
// millisecond per request; this one waits on a wake-up instead and dispatches through the message manager.

// Any thread, after posting to the message thread: the waiting loop dispatches now rather than at its next check.
void WakePromptModalLoop();

// Message thread: waits for a wake-up (or at most maxWaitMs), then dispatches every message and event that
// waits, without idling. False once the application has been asked to quit.
bool DispatchPromptly(int maxWaitMs);

// Message thread: runs the component modally (entering the modal state when it is not yet in it) until it
// leaves that state, and gives its modal result. Between wake-ups it dispatches every millisecond, as often as
// JUCE's loop does. The component may delete itself when dismissed. Keyboard focus goes back where it was.
int RunPromptModalLoop(juce::Component& modal);
}
