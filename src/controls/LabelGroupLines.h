#pragma once
#include <juce_graphics/juce_graphics.h>
#include <vector>

namespace controls
{
// The lines beside a label's text: end ticks (style 1 up, 2 none, other down) and the lines to the text.
// textWidth is the width of the text plus two spaces, rounded up (0 for an empty text).
std::vector<juce::Line<float>> GroupLineSegments(float width, float height, float textWidth, int justification,
                                                 int style);

// The two parts of a character-masked text: the first maskIndex characters and the rest.
std::pair<juce::String, juce::String> SplitAtCharMask(const juce::String& text, int maskIndex);
}
