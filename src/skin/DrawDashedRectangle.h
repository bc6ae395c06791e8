#pragma once
#include <juce_graphics/juce_graphics.h>

namespace skin
{
// The dashed outline (3 on, 3 off) with which file-drop targets mark their drop area.
void DrawDashedRectangle(juce::Graphics& g, juce::Rectangle<int> r, juce::Colour colour, float thickness);
}
