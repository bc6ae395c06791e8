#pragma once
#include <juce_core/juce_core.h>

namespace t3kview
{
// Tells the screen reader that the status row says something new.
class StatusAnnouncer
{
public:
    virtual ~StatusAnnouncer() = default;
    virtual void Announce(const juce::String& text) = 0;

    // JUCE's accessibility announcement at high priority; with the editor's trace on, also the line
    // "TONE3000: status <text>".
    static StatusAnnouncer& System();
};
}
