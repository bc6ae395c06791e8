#pragma once
#include "t3b/Colours.h"
#include <juce_graphics/juce_graphics.h>
#include <vector>

namespace t3b
{
// Text laid out in lines of one font, wrapped at word boundaries, with its web addresses found and given hit
// rectangles. Laid out once, drawn many times.
class TextBlock
{
public:
    struct Options
    {
        juce::Font font;
        juce::Colour colour;
        juce::Colour linkColour = colours::accent;
        juce::Colour linkHoverColour = colours::accentHover;
        float maxWidth = 0.0f; // 0 or less: no limit
        float lineHeight = 20.0f;
        bool singleLine = false;
        bool detectLinks = false;
    };

    struct Link
    {
        int start = 0, end = 0; // a character range of the text
        juce::String Text(const juce::String& text) const { return text.substring(start, end); }
    };

    void Layout(const juce::String& text, const Options& options);

    const juce::String& GetText() const { return m_text; }
    int LineCount() const { return (int) m_lines.size(); }
    // The words of one line as it shows them, a space where the layout leaves one.
    juce::String LineText(int line) const;
    float LineHeight() const { return m_options.lineHeight; }
    int Height() const { return (int) (LineCount() * m_options.lineHeight); }
    // The widest line.
    float Width() const { return m_width; }
    const std::vector<Link>& Links() const { return m_links; }
    // The link under p, or -1.
    int LinkAt(juce::Point<float> p) const;

    void Draw(juce::Graphics& g, juce::Point<float> topLeft, int hoveredLink = -1) const;

private:
    struct Piece
    {
        juce::String text;
        float x = 0.0f, width = 0.0f;
        int link = -1;
    };
    struct Line
    {
        std::vector<Piece> pieces;
    };

    juce::String m_text;
    Options m_options;
    std::vector<Line> m_lines;
    std::vector<Link> m_links;
    float m_width = 0.0f;
};
}
