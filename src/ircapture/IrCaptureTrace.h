#pragma once
#include <juce_core/juce_core.h>

namespace ircapture
{
// What the wizard shows, as a player outside the process follows it: with the editor's trace switched on (the
// environment variable "CORVANE_STARTUP_TRACE") each step is announced on the standard output, on one line
// prefixed "IR Capture: ".
void TraceCapture(const juce::String& line);
}
