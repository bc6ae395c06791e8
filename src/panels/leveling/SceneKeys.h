#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace panels::leveling
{
// The scene (0 to 7) that Command-1 to Command-8 select; -1 for any other key. X11 reports Control-8 as the
// DEL character (127), as terminals do, so that code with the command modifier is scene 8 too.
int SceneOfKey(const juce::KeyPress& key);
}
