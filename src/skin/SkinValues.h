#pragma once
#include <juce_graphics/juce_graphics.h>

namespace skin
{
// Colour attribute: one of the named colours, else hexadecimal digits read as AARRGGBB (other characters skipped).
juce::Colour GetSkinColour(const juce::String& text);

// Justification attribute: one of the named justifications, else the decimal flag bits.
int GetSkinJustification(const juce::String& text);

// The C atoi rule: optional blanks, optional sign, digits; 0 when nothing reads.
int ReadSkinInt(const juce::String& text);

// Plain hexadecimal colour as the app-wide sections read it (no names; empty gives transparent black).
juce::Colour ReadSkinHexColour(const juce::String& text);

// Leading decimal number; 0 when nothing reads.
float ReadSkinSize(const juce::String& text);

// Bounds attribute: "x y w h" with blanks or commas between the numbers; negative sizes read as 0, any other
// count of numbers gives empty bounds.
juce::Rectangle<int> ReadSkinBounds(const juce::String& text);

// Sets colour from the element's colour attribute of that name; leaves it when the element has none.
void ReadSkinColourAttribute(const juce::XmlElement& element, const char* name, juce::Colour& colour);
}
