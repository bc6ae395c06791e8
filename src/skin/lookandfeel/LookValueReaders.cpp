/*
 * Reads one section's attributes through the shared skin value readers, each call fetching the
 * text afresh, so an absent attribute reads like an empty one.
 */
#include "skin/lookandfeel/LookValueReaders.h"
#include "skin/SkinFonts.h"
#include "skin/SkinValues.h"

namespace skin
{
juce::Colour LookValueReader::Colour(const char* attribute) const
{
    // Names are not looked up here: "white" gives only its digit E, 0x0000000E.
    return ReadSkinHexColour(Text(attribute));
}

float LookValueReader::Size(const char* attribute) const
{
    return ReadSkinSize(Text(attribute));
}

int LookValueReader::Integer(const char* attribute) const
{
    return ReadSkinInt(Text(attribute));
}

juce::Rectangle<int> LookValueReader::Bounds(const char* attribute) const
{
    juce::StringArray parts;
    parts.addTokens(Text(attribute), ",", {});
    // Empty parts count, so "1,2,,4" has a width of 0. Negative sizes are kept.
    if (parts.size() != 4)
        return {};
    return { ReadSkinInt(parts[0]), ReadSkinInt(parts[1]), ReadSkinInt(parts[2]), ReadSkinInt(parts[3]) };
}

juce::Font LookValueReader::Font(const char* attribute, const juce::Font& previous) const
{
    return MakeSkinFont(&m_skin, Text(attribute), previous);
}

juce::Image LookValueReader::Image(const char* attribute) const
{
    return m_skin.GetImageNamed(Text(attribute));
}

juce::Image LookValueReader::ImageOrKeep(const char* attribute, const juce::Image& previous) const
{
    // Only empty text keeps the previous image; an unknown name gets the placeholder.
    return Text(attribute).isEmpty() ? previous : Image(attribute);
}

void LookValueReader::SetColour(juce::LookAndFeel& target, int colourId, const char* attribute) const
{
    // An absent attribute sets transparent black.
    target.setColour(colourId, Colour(attribute));
}
}
