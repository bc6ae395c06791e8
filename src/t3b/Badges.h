#pragma once
#include <juce_graphics/juce_graphics.h>

// The small rounded labels of a tone's gear and format, on the tone lists and the tone page.
namespace t3b
{
// A badge with its left edge at x, height high and centred on centreY: the text in the plain browser font of
// fontHeight, centred, on a fill of corner 3; as wide as the text plus 10 pixels each side. Returns that width.
int DrawBadge(juce::Graphics& g, int x, const juce::String& text, juce::Colour fill, juce::Colour textColour,
              int height, float centreY, float fontHeight);
// The gear's display name in its gear row's dark fill and light text; a key no row knows in the neutral colours.
// Returns the width.
int DrawGearBadge(juce::Graphics& g, int x, const juce::String& gearKey, int height, float centreY, float fontHeight);
// "NAM A2" for the key "nam", else the service's label of the format.
juce::String FormatBadgeText(const juce::String& formatKey);
// The format's badge, always in the neutral colours. Returns the width.
int DrawFormatBadge(juce::Graphics& g, int x, const juce::String& formatKey, int height, float centreY,
                    float fontHeight);
}
