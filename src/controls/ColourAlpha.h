#pragma once
#include <juce_graphics/juce_graphics.h>

namespace controls
{
// The colour with its alpha byte multiplied by a (limited to 0..255, rounded).
inline juce::Colour WithAlphaMultiplied(juce::Colour c, float a)
{
    const auto scaled = juce::jlimit(0.0f, 255.0f, (float) c.getAlpha() * a);
    return c.withAlpha((juce::uint8) juce::roundToInt(scaled));
}

// The colour with its alpha byte replaced: 0 for a <= 0, 255 for a >= 1, else a * 255 rounded.
inline juce::Colour WithAlphaAt(juce::Colour c, float a)
{
    const auto byte = a <= 0.0f ? 0 : (a >= 1.0f ? 255 : juce::roundToInt(a * 255.0f));
    return c.withAlpha((juce::uint8) byte);
}
}
