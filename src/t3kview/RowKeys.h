#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace t3kview
{
// Space or Return without a modifier opens a focused row, as a plain click does.
bool OpensRow(const juce::KeyPress& key);
// A click opens a row when it was not dragged, not a pop-up click nor a Ctrl-click, and released on the row.
bool OpensRow(const juce::MouseEvent& e, const juce::Component& row);
}
