#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Stands a menu arrow just after a label's text as shown, centred on the label's height, where a player looks for
// the menu of what the label names; never further right than furthestX (in the arrow's parent's coordinates).
void StandArrowAfterText(juce::Component& arrow, const juce::Label& text, int furthestX);
}
