#pragma once
#include <juce_core/juce_core.h>

namespace onlineui::exchange
{
// What the exchange window shows, as a player outside the process follows it: with the editor's trace switched
// on (the environment variable "CORVANE_STARTUP_TRACE"), each line is announced on the standard output,
// prefixed "Tulvar-Change: ".
class ExchangeTrace
{
public:
    bool IsEnabled() const;
    void Announce(const juce::String& line) const;
};
}
