#pragma once
#include <juce_graphics/juce_graphics.h>
#include <functional>
#include <vector>

namespace paramctrl
{
// One stretch of text in one font and colour.
struct MarkupRun
{
    juce::String text;
    juce::Font font;
    juce::Colour colour;
};

// The parsed label text: its runs and the extra pixels between lines.
struct ParsedMarkup
{
    std::vector<MarkupRun> runs;
    float extraLineSpacing = 0.0f;
};

// Finds a typeface by the name a "font" tag gives; null when there is none.
using TypefaceLookup = std::function<juce::Typeface::Ptr(const juce::String&)>;

// Parses label text with "\n" line breaks and "[key=value, ...]" tags (font, font_size, font_color,
// line_spacing) that change the style from there on; a malformed tag is shown as text.
ParsedMarkup ParseAttributedMarkup(const juce::String& markup, const juce::Font& font, juce::Colour colour,
                                   float lineSpacing, const TypefaceLookup& typefaces);
}
