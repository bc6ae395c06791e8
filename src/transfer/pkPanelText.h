#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A block of lines in one font and one colour, each line lineHeight high; it never takes a click.
class pkPanelText : public juce::Component
{
public:
    pkPanelText(const juce::String& text, const juce::Font& font, juce::Colour colour, int lineHeight);

    int GetLineCount() const { return m_lines.size(); }
    int GetLineHeight() const { return m_lineHeight; }
    const juce::StringArray& GetLines() const { return m_lines; }

    void paint(juce::Graphics& g) override;

private:
    juce::StringArray m_lines;
    juce::Font m_font;
    juce::Colour m_colour;
    int m_lineHeight;
};
}
