#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// What the editor shows and does, as a player outside the process follows it: with the editor's trace switched
// on (the environment variable "CORVANE_STARTUP_TRACE") each line is announced on the standard output.
bool IsTraceEnabled();

// Announces "<prefix>: <line>" when the trace is on.
void AnnounceTrace(const char* prefix, const juce::String& line);
}
