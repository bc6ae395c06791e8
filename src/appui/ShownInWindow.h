#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace appui
{
// Whether the component and every parent are visible and the top one is on the desktop. Unlike
// juce::Component::isShowing it never asks the window system whether the window is minimised (a round trip
// to the X server on Linux), so a heartbeat can ask it every beat; a minimised window counts as shown.
bool IsShownInWindow(const juce::Component& component);
}
