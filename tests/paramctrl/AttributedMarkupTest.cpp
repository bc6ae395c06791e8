/*
 * Runs small markup strings through the parser and checks the runs, fonts, colours and line
 * spacing that come back. Parse supplies a fixed 15-point grey base font, and Describe flattens
 * the result to one string, so a single table can cover tag syntax. The last test builds whole
 * labels, checking how the laid-out text and the requested size decide the bounds.
 */
#include "paramctrl/widgets/AttributedLabel.h"
#include "paramctrl/widgets/AttributedMarkup.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
const juce::Colour kGrey(0xFF888888);

ParsedMarkup Parse(const juce::String& text, TypefaceLookup lookup = {})
{
    return ParseAttributedMarkup(text, juce::Font(15.0f), kGrey, 1.0f, lookup);
}

// "text@height#colour" per run, joined by "|".
juce::String Describe(const ParsedMarkup& parsed)
{
    juce::StringArray runs;
    for (const auto& run : parsed.runs)
        runs.add(run.text + "@" + juce::String(juce::roundToInt(run.font.getHeight())) + "#"
                 + run.colour.toDisplayString(true));
    return runs.joinIntoString("|");
}
}

TEST(AttributedMarkup, RunsOfMarkup)
{
    // A tag counts only when all its keys are known: one bad key leaves the whole bracket as
    // literal text. Keys ignore case and surrounding spaces, a size of 0 keeps the current height,
    // and a trailing tag with no text after it adds no run.
    const std::pair<const char*, const char*> cases[] = {
        { "a[b", "a[b@15#FF888888" },
        { "[]x", "[]x@15#FF888888" },
        { "[ , ]x", "[ , ]x@15#FF888888" },
        { "[size=3]x", "[size=3]x@15#FF888888" },
        { "[FONT_SIZE = 20]x", "x@20#FF888888" },
        { "[font_size=20, colour=red]x", "[font_size=20, colour=red]x@15#FF888888" },
        { "[font_color=ffff0000]a[font_size=0]b", "a@15#FFFF0000|b@15#FFFF0000" },
        { "[=1]x", "[=1]x@15#FF888888" },
        { "a\\nb", "a\nb@15#FF888888" },
        { "a\\tb\\", "a\\tb\\@15#FF888888" },
        { "x[font_size=12]", "x@15#FF888888" },
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(Describe(Parse(markup)), runs) << markup;
}

TEST(AttributedMarkup, LineSpacingUsesTheTallestWrittenRun)
{
    // The extra spacing is (factor - 1) times the tallest run that has text: (1.5 - 1) * 10 = 5,
    // since the 30-point tag writes nothing.
    EXPECT_FLOAT_EQ(Parse("[line_spacing=1.5, font_size=10]a[font_size=30]").extraLineSpacing, 5.0f);
    EXPECT_FLOAT_EQ(Parse("[line_spacing=1.3, font_size=15]a\\nb").extraLineSpacing, 4.5f);
    EXPECT_FLOAT_EQ(Parse("[line_spacing=-2]a").extraLineSpacing, -15.0f) << "negative factors count as 0";
}

TEST(AttributedMarkup, QuotedFontNames)
{
    juce::StringArray asked;
    const TypefaceLookup lookup = [&asked](const juce::String& name) {
        asked.add(name);
        return juce::Font(12.0f).getTypefacePtr();
    };
    // Quotes protect the comma, so the lookup is asked once for the whole name. The height comes
    // from font_size, not from the 12-point font behind the typeface.
    const auto parsed = Parse("[font='bold, wide.ttf', font_size=18]x", lookup);
    ASSERT_EQ(parsed.runs.size(), 1u);
    EXPECT_EQ(asked, juce::StringArray("bold, wide.ttf"));
    EXPECT_FLOAT_EQ(parsed.runs[0].font.getHeight(), 18.0f);
}

TEST(AttributedMarkup, LabelTakesTheLaidOutSize)
{
    AttributedLabelKindProps record;
    record.backgroundColor = juce::Colour(0x00FFFFFF);
    // A width and height of 0 make the label size itself to its text; the 50 by 40 label keeps its
    // given size.
    auto label = CreateAttributedLabel(nullptr, record, "wide text\\nx", 0, 0);
    EXPECT_GT(label->getWidth(), 20);
    EXPECT_GT(label->getHeight(), 25) << "two lines";
    auto fixed = CreateAttributedLabel(nullptr, record, "text", 50, 40);
    EXPECT_EQ(fixed->getBounds(), juce::Rectangle<int>(0, 0, 50, 40));
    const auto image = fixed->createComponentSnapshot(fixed->getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(49, 39).getAlpha(), 0) << "a transparent background paints nothing";
}
