#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
// Gives a document window the skin's own title bar (drawn by the editor's look-and-feel, with its close control
// and height) in place of the system's. Call on the message thread before the window is shown.
void UseSkinTitleBar(juce::DocumentWindow& window);
}
