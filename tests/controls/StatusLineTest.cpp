/*
 * Checks the status line's two exclusive modes, three trimmed texts or one message, first through
 * its fields and then through painted pixels. The arithmetic that places the texts is tested
 * apart, through a free function that needs no component or font. The painting test relies on
 * both: it looks for each colour in the stretch where the layout should have put it.
 */
#include "controls/list/SLCStatusLine.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace controls;

TEST(StatusLine, TextsAndMessageReplaceEachOther)
{
    SLCStatusLine line;
    // Both flags start true, so the check proves that the line itself turned mouse clicks off for
    // itself and its children.
    bool self = true, children = true;
    line.getInterceptsMouseClicks(self, children);
    EXPECT_FALSE(self || children);

    line.SetTexts("  12 ", "Lead Tone\t", " Factory ");
    EXPECT_EQ(line.numberText, "12");
    EXPECT_EQ(line.nameText, "Lead Tone");
    EXPECT_EQ(line.descriptionText, "Factory");
    line.SetMessage("3 items selected");
    EXPECT_TRUE(line.numberText.isEmpty() && line.nameText.isEmpty() && line.descriptionText.isEmpty());
    EXPECT_EQ(line.message, "3 items selected");
    line.SetTexts("12", "Lead Tone", "Factory");
    EXPECT_TRUE(line.message.isEmpty()) << "texts clear the message";
    line.SetMessage("");
    EXPECT_TRUE(line.nameText.isEmpty()) << "an empty message still clears the texts";
    line.SetMessage(" padded ");
    EXPECT_EQ(line.message, " padded ") << "messages are kept as given";
}

TEST(StatusLine, LayoutOfTheThreeTexts)
{
    // Text widths go in and positions come out, with a gap of 10 after each text present. For 20,
    // 100, 50 the name starts at 20 + 10 = 30 and the description at 30 + 100 + 10 = 140.
    struct Case
    {
        int number, name, description, width;
        StatusLineLayout expected;
    };
    // A long name gets what the others leave: 200 - 30 - 10 - 50 = 110. Without a description no
    // gap is reserved for it, hence 170. In the last case the name's width stops at 0 rather than
    // going negative, yet its gap still counts, so the description starts at 320.
    const Case cases[] = {
        { 20, 100, 50, 400, { 30, 100, 140 } }, { 0, 100, 50, 400, { 0, 100, 110 } }, // no number: the name starts at 0
        { 20, 0, 50, 400, { 30, 0, 30 } }, // no name: the description follows the number's gap
        { 20, 500, 50, 200, { 30, 110, 150 } }, // a long name is cut before the description
        { 20, 500, 0, 200, { 30, 170, 210 } },  { 300, 100, 50, 200, { 310, 0, 320 } }, // no room left at all
    };
    for (const auto& c : cases)
    {
        const auto l = LayOutStatusLine(c.number, c.name, c.description, 10, c.width);
        EXPECT_EQ(l.nameX, c.expected.nameX) << c.number << " " << c.name << " " << c.description;
        EXPECT_EQ(l.nameWidth, c.expected.nameWidth) << c.number << " " << c.name << " " << c.description;
        EXPECT_EQ(l.descriptionX, c.expected.descriptionX) << c.number << " " << c.name << " " << c.description;
    }
}

TEST(StatusLine, PaintsEachTextInItsColour)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "no display";
    // Looks for one pixel of exactly this colour with x0 <= x < x1. Blended glyph edges do not
    // match, so some pixel must be fully covered.
    const auto has = [](const juce::Image& image, juce::Colour colour, int x0, int x1) {
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = x0; x < x1; ++x)
                if (image.getPixelAt(x, y) == colour)
                    return true;
        return false;
    };
    SLCStatusLine line;
    line.setSize(300, 24);
    line.numberColour = juce::Colour(0xFFFF0000);
    line.nameColour = juce::Colour(0xFF00FF00);
    line.descriptionColour = juce::Colour(0xFF0000FF);
    line.messageColour = juce::Colour(0xFFFFFF00);
    line.SetTexts("12", "A name far too long for the space that is left on this line", "Factory");
    auto image = line.createComponentSnapshot(line.getLocalBounds(), false);
    EXPECT_TRUE(has(image, juce::Colour(0xFFFF0000), 0, 30));
    EXPECT_TRUE(has(image, juce::Colour(0xFF00FF00), 30, 200));
    EXPECT_TRUE(has(image, juce::Colour(0xFF0000FF), 200, 300)) << "the description still follows the cut name";
    // The message colour differs from the three text colours, so finding none of it shows that no
    // message is painted in text mode.
    EXPECT_FALSE(has(image, juce::Colour(0xFFFFFF00), 0, 300));

    line.SetMessage("Nothing selected");
    image = line.createComponentSnapshot(line.getLocalBounds(), false);
    EXPECT_TRUE(has(image, juce::Colour(0xFFFFFF00), 0, 300));
    EXPECT_FALSE(has(image, juce::Colour(0xFF00FF00), 0, 300));
}
