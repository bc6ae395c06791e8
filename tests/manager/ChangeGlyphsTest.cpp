#include "manager/ChangeGlyphs.h"
#include <gtest/gtest.h>

namespace changeglyphs
{
// The glyph drawn at its own size, one pixel a unit; the alpha of each pixel tells what it covers.
juce::Image Drawn(const juce::Drawable& glyph)
{
    juce::Image image(juce::Image::ARGB, manager::kChangeGlyphSize, manager::kChangeGlyphSize, true);
    juce::Graphics g(image);
    glyph.drawWithin(g, image.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
    return image;
}
}

// Both marks span 10 x 10 units whatever their paths cover, so a cell draws them at their own scale: the dot is
// the circle in (1, 1, 8, 8) and the check runs through (1.5, 5.5), (4, 8) and (8.5, 2), 1.75 wide.
TEST(ChangeGlyphs, MarksKeepTheirSizeAndShape)
{
    const juce::Colour colour(0xffff7466);
    const auto pending = manager::PendingGlyph(colour);
    const auto saved = manager::SavedGlyph(colour);
    for (const auto* glyph : { pending.get(), saved.get() })
        EXPECT_EQ(glyph->getDrawableBounds().toString(), "0 0 10 10");

    struct Pixel
    {
        const char* what;
        const juce::Drawable& glyph;
        int x, y;
        bool covered;
    };
    const Pixel pixels[] = {
        { "dot centre", *pending, 5, 5, true },
        { "dot, inside its left edge", *pending, 1, 4, true },
        { "dot, inside its bottom edge", *pending, 4, 8, true },
        { "outside the dot, left", *pending, 0, 4, false },
        { "outside the dot, corner", *pending, 1, 1, false },
        { "check, bend", *saved, 3, 7, true },
        { "check, left end", *saved, 1, 5, true },
        { "check, right end", *saved, 8, 2, true },
        { "inside the check's angle", *saved, 2, 2, false },
        { "below the check's right arm", *saved, 8, 8, false },
        { "beyond the check's left end", *saved, 0, 9, false },
    };
    const auto drawnPending = changeglyphs::Drawn(*pending);
    const auto drawnSaved = changeglyphs::Drawn(*saved);
    for (const auto& p : pixels)
    {
        const auto& drawn = &p.glyph == pending.get() ? drawnPending : drawnSaved;
        const auto alpha = drawn.getPixelAt(p.x, p.y).getAlpha();
        if (p.covered)
            EXPECT_GT(alpha, 128) << p.what;
        else
            EXPECT_LT(alpha, 32) << p.what;
    }
    EXPECT_EQ(drawnPending.getPixelAt(5, 5), colour) << "filled in the state's colour";
}
