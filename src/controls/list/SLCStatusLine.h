#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// Where the status line's texts go, from their measured widths (0 for an absent text).
struct StatusLineLayout
{
    int nameX = 0;
    int nameWidth = 0;
    int descriptionX = 0;
};

StatusLineLayout LayOutStatusLine(int numberWidth, int nameWidth, int descriptionWidth, int gap, int width);
}

// One line under a cell list: the single selection's number, name and badge description, or one message.
class SLCStatusLine : public juce::Component
{
public:
    SLCStatusLine();

    // Shows the three texts (trimmed) and clears the message; repaints only on a change.
    void SetTexts(const juce::String& number, const juce::String& name, const juce::String& description);
    // Shows the message alone; repaints only on a change.
    void SetMessage(const juce::String& message);
    void paint(juce::Graphics&) override;

    juce::String numberText, nameText, descriptionText, message;
    juce::Font font;
    float fontSize = 16.0f;
    float descriptionFontSize = 13.0f;
    juce::Colour numberColour { 0xFF8C8C8C };
    juce::Colour nameColour { 0xFFE4E4E4 };
    juce::Colour descriptionColour { 0xFF6F6F6F };
    juce::Colour messageColour { 0xFF8C8C8C };
    int gap = 10;
};
