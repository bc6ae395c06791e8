#include "controls/TextFit.h"

namespace controls
{
float FittedFontHeight(const juce::Font& font, const juce::String& text, float width, float minimumScale,
                       float smallestHeight)
{
    const float scale = minimumScale > 0.0f ? minimumScale : juce::Font::getDefaultMinimumHorizontalScaleFactor();
    const auto trimmed = text.trim();
    auto height = font.getHeight();
    while (height - 0.5f >= smallestHeight && font.withHeight(height).getStringWidthFloat(trimmed) * scale > width)
        height -= 0.5f;
    return juce::jmax(height, juce::jmin(font.getHeight(), smallestHeight));
}
}
