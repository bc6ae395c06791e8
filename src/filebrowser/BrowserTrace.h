#pragma once
#include <juce_core/juce_core.h>

namespace filebrowser
{
// What the browser and its scan dialog show, as a player outside the process follows it: with the editor's
// trace switched on (the environment variable "CORVANE_STARTUP_TRACE") each step is announced on the standard
// output, prefixed "Browser: ".
void AnnounceBrowser(const juce::String& line);
}
