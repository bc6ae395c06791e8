#include "support/Display.h"
#include "support/EditorSkin.h"
#include "support/QuietXErrors.h"
#include "support/t3k/Pump.h"
#include "t3b/Buttons.h"
#include "t3b/Colours.h"
#include <gtest/gtest.h>

namespace t3b
{
namespace
{
using t3ktest::pumpUntil;

// The box is 16 x 16 in the middle of a 24 x 24 check box: it spans 4 to 20 on both axes.
juce::Image PaintedBox(CheckBox& box, bool highlighted)
{
    juce::Image image(juce::Image::ARGB, 24, 24, true);
    juce::Graphics g(image);
    box.paintButton(g, highlighted, false);
    return image;
}

bool NearColour(juce::Colour seen, juce::Colour wanted, int tolerance)
{
    return std::abs(seen.getRed() - wanted.getRed()) <= tolerance
           && std::abs(seen.getGreen() - wanted.getGreen()) <= tolerance
           && std::abs(seen.getBlue() - wanted.getBlue()) <= tolerance && seen.getAlpha() == 0xFF;
}
}

// Ticked and mixed boxes are filled blue with a white mark (the bar wins over the tick); an empty box is dark with
// an outline that lightens under the mouse.
TEST(Buttons, TheCheckBoxShowsItsTickedMixedAndEmptyLooks)
{
    const juce::Colour white = juce::Colours::white;
    const juce::Colour blue = colours::checkBoxMark;
    const struct
    {
        const char* what;
        bool ticked, mixed, highlighted;
        juce::Point<int> pixel;
        juce::Colour expected;
        int tolerance;
    } cases[] = {
        { "ticked: the box", true, false, false, { 6, 18 }, blue, 0 },
        { "ticked: the tick's corner", true, false, false, { 10, 14 }, white, 40 },
        { "ticked: no bar", true, false, false, { 9, 11 }, blue, 0 },
        { "mixed: the bar", false, true, false, { 9, 11 }, white, 0 },
        { "mixed: no tick", false, true, false, { 10, 14 }, blue, 0 },
        { "ticked and mixed: the bar", true, true, false, { 9, 11 }, white, 0 },
        { "ticked and mixed: no tick", true, true, false, { 10, 14 }, blue, 0 },
        { "empty: the body", false, false, false, { 12, 12 }, colours::pillFill, 0 },
        { "empty: the outline", false, false, false, { 4, 12 }, juce::Colour(0xFF6B6B6B), 0 },
        { "empty under the mouse: the outline", false, false, true, { 4, 12 }, colours::textMuted, 0 },
    };
    for (const auto& c : cases)
    {
        CheckBox box("Select all");
        box.setSize(24, 24);
        box.setToggleState(c.ticked, juce::dontSendNotification);
        box.SetMixed(c.mixed);
        const auto seen = PaintedBox(box, c.highlighted).getPixelAt(c.pixel.x, c.pixel.y);
        EXPECT_TRUE(NearColour(seen, c.expected, c.tolerance))
            << c.what << ": " << seen.toDisplayString(true) << " for " << c.expected.toDisplayString(true);
        EXPECT_EQ(PaintedBox(box, c.highlighted).getPixelAt(1, 12).getAlpha(), 0) << c.what << ": nothing outside";
    }
}

// The focused box is ringed 2 pixels outside its edge; a click toggles it and keeps the mixed look.
TEST(Buttons, TheFocusedCheckBoxIsRingedAndAClickKeepsTheMixedLook)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    juce::Component window;
    CheckBox box("Select all");
    EXPECT_TRUE(box.getWantsKeyboardFocus());
    box.setBounds(10, 10, 24, 24);
    window.setBounds(0, 0, 100, 60);
    window.addAndMakeVisible(box);
    window.addToDesktop(0);
    window.setVisible(true);
    window.toFront(false);
    box.grabKeyboardFocus();
    ASSERT_TRUE(pumpUntil([&] { return box.hasKeyboardFocus(false); }, 60000));
    // The ring's stroke is centred on x 2, half over pixel 2.
    const auto ring = PaintedBox(box, false).getPixelAt(2, 12);
    EXPECT_GT(ring.getAlpha(), 0x60);
    const auto opaque = ring.withAlpha((juce::uint8) 255);
    EXPECT_NEAR(opaque.getRed(), 0x7F, 3);
    EXPECT_NEAR(opaque.getGreen(), 0xB0, 3);
    EXPECT_NEAR(opaque.getBlue(), 0xFF, 3);

    box.SetMixed(true);
    box.triggerClick();
    ASSERT_TRUE(pumpUntil([&] { return box.getToggleState(); }, 60000));
    EXPECT_TRUE(box.IsMixed());
    EXPECT_EQ(PaintedBox(box, false).getPixelAt(9, 11), juce::Colours::white) << "the bar, not the tick";
}

// Texts are set in the skin's Liberation Sans faces, so they measure the same wherever the editor runs; the
// height is in points.
TEST(Buttons, TheBrowserFontIsTheSkinsLiberationSansInPoints)
{
    const struct
    {
        int style;
        const char* face;
        float height;
    } cases[] = { { Plain, "Fonts/LiberationSans-Regular.ttf", 15.0f },
                  { Bold, "Fonts/LiberationSans-Bold.ttf", 16.0f },
                  { Plain, "Fonts/LiberationSans-Regular.ttf", 22.0f } };
    for (const auto& c : cases)
    {
        const auto font = UiFont(c.style, c.height);
        EXPECT_EQ(font.getTypefaceName(), "Liberation Sans") << c.face;
        EXPECT_EQ(font.isBold(), c.style == Bold) << c.face;
        EXPECT_NEAR(font.getHeightInPoints(), c.height, 0.01f) << c.face;
        const auto skinFace = testsupport::EditorSkin().GetTypeface(c.face);
        ASSERT_NE(skinFace, nullptr) << c.face;
        const auto fromSkin = juce::Font(skinFace).withPointHeight(c.height);
        EXPECT_FLOAT_EQ(font.getStringWidthFloat("Audition 1,234 tones"),
                        fromSkin.getStringWidthFloat("Audition 1,234 tones"))
            << c.face;
    }
}
}
