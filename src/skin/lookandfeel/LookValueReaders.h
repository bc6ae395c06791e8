#pragma once
#include "skin/SkinManager.h"

namespace skin
{
// Reads the attributes of one app-wide skin section the way the look-and-feel does: plain hexadecimal
// colours, decimal sizes, atoi integers, typefaces and images from the skin. Absent reads as empty.
class LookValueReader
{
public:
    LookValueReader(const SkinManager& skin, const juce::XmlElement& element) : m_skin(skin), m_element(element) {}

    juce::String Text(const char* attribute) const { return m_element.getStringAttribute(attribute); }
    juce::Colour Colour(const char* attribute) const;
    float Size(const char* attribute) const;
    int Integer(const char* attribute) const;

    // "x,y,width,height": four parts split at commas, each read as Integer reads; any other count of parts
    // gives an empty rectangle at the origin.
    juce::Rectangle<int> Bounds(const char* attribute) const;

    // A font of the named typeface, or the previous font when the skin has no such typeface.
    juce::Font Font(const char* attribute, const juce::Font& previous) const;

    // The named image (missing names give the skin's placeholder).
    juce::Image Image(const char* attribute) const;

    // The named image, or the previous one when the attribute is empty.
    juce::Image ImageOrKeep(const char* attribute, const juce::Image& previous) const;

    // Sets a colour id of the target from an attribute.
    void SetColour(juce::LookAndFeel& target, int colourId, const char* attribute) const;

private:
    const SkinManager& m_skin;
    const juce::XmlElement& m_element;
};
}
