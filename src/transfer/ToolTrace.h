#pragma once
#include <juce_core/juce_core.h>

namespace transfer
{
// What the transfer window shows, as a player outside the process follows it: with the editor's trace switched
// on (the environment variable "CORVANE_STARTUP_TRACE"), each new connection line and the first blink of the
// activity eyes are announced on the standard output, prefixed "Pakrun: ".
class ToolTrace
{
public:
    void ConnectionLine(const juce::String& text);
    void EyesShown();
    // Any other step the player takes or sees (a file chosen, a send started).
    void Announce(const juce::String& line) const;

private:
    juce::String m_lastLine;
    bool m_eyesAnnounced = false;
};
}
