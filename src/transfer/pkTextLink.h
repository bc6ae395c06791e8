#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A text link of the tool (the footer's release notes): its text in one colour, brighter while the mouse is over it.
class pkTextLink : public juce::Button
{
public:
    pkTextLink(const juce::String& linkText, juce::Font font, juce::Colour colour, juce::Colour overColour);

    // The width the text needs in the link's font.
    int GetTextWidth() const;
    void paintButton(juce::Graphics& g, bool over, bool down) override;

private:
    juce::Font m_font;
    juce::Colour m_colour, m_overColour;
};
}
