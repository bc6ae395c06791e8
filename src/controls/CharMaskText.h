#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The gap between the characters that fit the foot controller's name display and the dimmed rest, where a thin
// mark shows the cut.
constexpr int kCharMaskGap = 4;

// Draws a name with its characters from maskIndex on faded to maskAlpha of the colour, and a thin mark at the
// cut so that the faded rest reads as "does not fit the foot controller" rather than as a drawing fault. The
// graphics context's font must be the font given. Text without characters past the cut is drawn plainly.
void DrawCharMaskedText(juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                        juce::Justification justification, const juce::Font& font, juce::Colour colour, float maskAlpha,
                        int maskIndex);
}
