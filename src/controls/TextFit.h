#pragma once
#include <juce_graphics/juce_graphics.h>

namespace controls
{
// The height of the font a one-line text is drawn at in a box width wide: the font's own height when the text,
// squeezed down to minimumScale, fits; else the largest height, in half-pixel steps, down to smallestHeight at
// which it fits, or smallestHeight when none does.
float FittedFontHeight(const juce::Font& font, const juce::String& text, float width, float minimumScale,
                       float smallestHeight);
}
