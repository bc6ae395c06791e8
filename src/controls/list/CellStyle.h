#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The fonts and colours a list cell paints its number, name and columns with, and its state colours. The list
// copies its own styles into each cell it shows.
struct CellStyle
{
    juce::Font numberFont;
    float numberFontHeight = 12.0f;
    juce::Colour numberColour { 0xFF000000 }, numberSelectedColour { 0xFF000000 };
    // Regular, bold, italic and bold italic.
    juce::Font nameFonts[4];
    float nameFontHeight = 12.0f;
    juce::Colour nameColour { 0xFF000000 }, nameSelectedColour { 0xFF000000 }, nameHoverColour;
    juce::Font columnFont;
    float columnFontHeight = 12.0f;
    juce::Colour columnColour { 0xFF000000 }, columnSelectedColour { 0xFF000000 };
    juce::Colour hoverColour { 0xFFADD8E6 };
    juce::Colour selectedColour { 0xFF00008B };
    juce::Colour selectedHoverColour { 0xFFEE82EE };
};
}
