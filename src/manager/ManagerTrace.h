#pragma once
#include <juce_core/juce_core.h>

namespace manager
{
// What the manager shows and does, as a player outside the process follows it: with the editor's trace switched
// on (the environment variable "CORVANE_STARTUP_TRACE") each line is announced on the standard output, prefixed
// "Manager: ".
void AnnounceManager(const juce::String& line);

// The status line as one text: its message, or its number, name and description.
juce::String StatusLineText(const juce::String& message, const juce::String& number, const juce::String& name,
                            const juce::String& description);
}
