/*
 * Turns the text of skin attributes into colours, justification flags, integers, sizes and
 * rectangles. The named readers search a constant table first and hand unknown text to the numeric
 * readers, which report no errors: text that does not read gives zero.
 */
#include "skin/SkinValues.h"
#include <climits>

namespace skin
{
namespace
{
template <typename Value>
struct NamedValue
{
    const char* name;
    Value value;
};

constexpr NamedValue<juce::uint32> kNamedColours[] = {
    { "lumYellow", 0xFFFFBC00 },
    { "lumYellowDim", 0xFFA47C16 },
    { "lumYellowPlugin", 0xFFECB300 },
    { "lumUniversalBlue", 0xFF00CCFF },
    { "lumUniversalValue", 0xFFFFFFFF },
    { "lumAqua", 0xFF00FFFF },
    { "black", 0xFF000000 },
    { "white", 0xFFFFFFFF },
};

// Combined names are sums of the single flags: "centredLeft" is 32 + 1 = 33.
constexpr NamedValue<int> kNamedJustifications[] = {
    { "left", 1 },
    { "right", 2 },
    { "horizontallyCentred", 4 },
    { "top", 8 },
    { "bottom", 16 },
    { "verticallyCentred", 32 },
    { "horizontallyJustified", 64 },
    { "centred", 36 },
    { "centredLeft", 33 },
    { "centredRight", 34 },
    { "centredTop", 12 },
    { "centredBottom", 20 },
    { "topLeft", 9 },
    { "topRight", 10 },
    { "bottomLeft", 17 },
    { "bottomRight", 18 },
};

// Matches the whole name with case. The pointer leads into the constant table, so it stays valid,
// and null keeps "not found" apart from a value of 0.
template <typename Value, size_t N>
const Value* FindNamed(const NamedValue<Value> (&table)[N], const juce::String& text)
{
    for (const auto& entry : table)
        if (text == entry.name)
            return &entry.value;
    return nullptr;
}
}

juce::Colour GetSkinColour(const juce::String& text)
{
    if (const auto* named = FindNamed(kNamedColours, text))
        return juce::Colour(*named);
    // A name that misses the table is still read for its hex digits: "Black" yields B, A, C, so
    // 0x00000BAC, which is fully transparent.
    return ReadSkinHexColour(text);
}

int GetSkinJustification(const juce::String& text)
{
    if (const auto* named = FindNamed(kNamedJustifications, text))
        return *named;
    return ReadSkinInt(text);
}

int ReadSkinInt(const juce::String& text)
{
    auto p = text.getCharPointer();
    while (juce::CharacterFunctions::isWhitespace(*p))
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');
    juce::int64 value = 0;
    while (juce::CharacterFunctions::isDigit(*p))
    {
        value = value * 10 + (p.getAndAdvance() - '0');
        // Held at INT_MAX + 1 so that long digit runs cannot overflow, while "-2147483648" still
        // reaches INT_MIN; the final limit brings a positive 2147483648 down to INT_MAX.
        if (value > (juce::int64) INT_MAX + 1)
            value = (juce::int64) INT_MAX + 1;
    }
    value = negative ? -value : value;
    return (int) juce::jlimit<juce::int64>(INT_MIN, INT_MAX, value);
}

juce::Colour ReadSkinHexColour(const juce::String& text)
{
    return juce::Colour((juce::uint32) text.getHexValue32());
}

float ReadSkinSize(const juce::String& text)
{
    return (float) text.getDoubleValue();
}

juce::Rectangle<int> ReadSkinBounds(const juce::String& text)
{
    juce::StringArray parts;
    parts.addTokens(text, " ,", {});
    // "10, 20" leaves an empty part between the comma and the blank, which would upset the count
    // of four.
    parts.removeEmptyStrings();
    if (parts.size() != 4)
        return {};
    return { parts[0].getIntValue(), parts[1].getIntValue(), juce::jmax(0, parts[2].getIntValue()),
             juce::jmax(0, parts[3].getIntValue()) };
}

void ReadSkinColourAttribute(const juce::XmlElement& element, const char* name, juce::Colour& colour)
{
    // An attribute that is present but empty still overwrites the colour, with transparent black.
    if (element.hasAttribute(name))
        colour = GetSkinColour(element.getStringAttribute(name));
}
}
