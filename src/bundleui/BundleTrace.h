#pragma once
#include <juce_core/juce_core.h>

namespace bundleui
{
// What the bundle dialogs show and do, as a player outside the process follows it: with the editor's trace
// switched on (the environment variable "CORVANE_STARTUP_TRACE") each step is announced on the standard output,
// prefixed "Bundle: ".
void AnnounceBundle(const juce::String& line);
}
