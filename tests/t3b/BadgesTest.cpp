#include "t3b/Badges.h"
#include "t3b/Look.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
// Pixels of c within a few steps of the colour, as the glyphs' solid strokes are.
bool Near(juce::Colour c, juce::Colour wanted)
{
    return std::abs(c.getRed() - wanted.getRed()) < 12 && std::abs(c.getGreen() - wanted.getGreen()) < 12
           && std::abs(c.getBlue() - wanted.getBlue()) < 12;
}
}

// A gear badge takes its gear row's dark fill and light text, and "full-rig" reads as "amp-cab"; gear no row
// knows and every format take the neutral colours. A badge is its text's width plus 20, drawn from x with its
// middle on the centre line, and says its label.
TEST(Badges, GearAndFormatBadgesTakeTheirLabelsColoursAndWidths)
{
    const juce::Colour neutralFill(0xFF3A3A3A), neutralText(0xFFE0E0E0);
    const struct
    {
        const char* name;
        bool gear;
        const char* key;
        const char* label;
        juce::Colour fill, text;
    } cases[] = {
        { "amp", true, "amp", "Amp Only", juce::Colour(0xFF4A3320), juce::Colour(0xFFE8A464) },
        { "full-rig as amp-cab", true, "full-rig", "Amp & Cab", juce::Colour(0xFF4A2222), juce::Colour(0xFFEF8A8A) },
        { "space", true, "space", "Spaces", juce::Colour(0xFF2C2848), juce::Colour(0xFFB9B2EE) },
        { "gear the service labels", true, "ir", "Impulse Response", neutralFill, neutralText },
        { "unknown gear", true, "banjo", "banjo", neutralFill, neutralText },
        { "nam", false, "nam", "NAM A2", neutralFill, neutralText },
        { "ir", false, "ir", "IR", neutralFill, neutralText },
        { "unknown format", false, "wav", "wav", neutralFill, neutralText },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (!c.gear)
        {
            EXPECT_EQ(FormatBadgeText(c.key), c.label);
        }
        juce::Image image(juce::Image::ARGB, 200, 40, true);
        juce::Graphics g(image);
        const int x = 10;
        const int width =
            c.gear ? DrawGearBadge(g, x, c.key, 24, 20.0f, 14.0f) : DrawFormatBadge(g, x, c.key, 24, 20.0f, 14.0f);
        EXPECT_EQ(width, TextWidth(UiFont(Plain, 14.0f), c.label) + 20);
        EXPECT_EQ(image.getPixelAt(x + 4, 20), c.fill) << "the left padding";
        EXPECT_EQ(image.getPixelAt(x + width - 4, 20), c.fill) << "the right padding";
        EXPECT_EQ(image.getPixelAt(x + 4, 9), c.fill) << "the top row, y 8";
        EXPECT_EQ(image.getPixelAt(x + 4, 30), c.fill) << "the bottom row, y 31";
        EXPECT_EQ(image.getPixelAt(x - 1, 20).getAlpha(), 0) << "nothing before x";
        EXPECT_EQ(image.getPixelAt(x + width, 20).getAlpha(), 0) << "nothing after the width";
        EXPECT_EQ(image.getPixelAt(x + 4, 6).getAlpha(), 0) << "nothing above the badge";
        EXPECT_LT(image.getPixelAt(x, 8).getAlpha(), 255) << "a rounded corner";
        int text = 0;
        for (int y = 8; y < 32; ++y)
            for (int px = x + 10; px < x + width - 10; ++px)
                text += Near(image.getPixelAt(px, y), c.text) ? 1 : 0;
        EXPECT_GT(text, 10) << "the label in its colour";
    }
}
}
