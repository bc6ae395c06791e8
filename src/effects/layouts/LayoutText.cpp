/*
 * Turns attribute text into numbers, flags, tokens and colours without ever reporting an error.
 * Text that cannot be read yields 0, false or an empty list, so callers that must tell a missing
 * value from a zero test the text first.
 */
#include "effects/layouts/LayoutText.h"

namespace effects
{
// " -12px" gives -12, and "px" gives 0.
int ReadLenientInt(const juce::String& text)
{
    auto p = text.getCharPointer().findEndOfWhitespace();
    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }
    // Counting unsigned makes too many digits wrap around instead of overflowing a signed int,
    // which would be undefined.
    std::uint32_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10u + static_cast<std::uint32_t>(*p - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

bool ReadFlag(const juce::String& text)
{
    const auto first = *text.getCharPointer().findEndOfWhitespace();
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}

juce::StringArray SplitTokens(const juce::String& text, const char* separators)
{
    juce::StringArray tokens;
    tokens.addTokens(text, separators, "");
    return tokens;
}

IntPair ReadIntPair(const juce::String& text)
{
    // Leading blanks must go first, since a blank is a separator and would make the first token
    // empty. An index past the end gives an empty string, which reads as 0.
    const auto tokens = SplitTokens(text.trimStart(), ",; \t\r\n");
    return { ReadLenientInt(tokens[0]), ReadLenientInt(tokens[1]) };
}

std::uint32_t ReadHexDigits(const juce::String& text)
{
    std::uint32_t value = 0;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue(*p);
        // "#FF00CC" gives 0xFF00CC. The shift pushes out the oldest digit once eight are held.
        if (digit >= 0)
            value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::uint32_t ReadSkinColour(const juce::String& text)
{
    struct NamedColour
    {
        const char* name;
        std::uint32_t argb;
    };
    static const NamedColour names[] = {
        { "lumYellow", 0xFFFFBC00u },
        { "lumYellowDim", 0xFFA47C16u },
        { "lumYellowPlugin", 0xFFECB300u },
        { "lumUniversalBlue", 0xFF00CCFFu },
        { "lumUniversalValue", 0xFFFFFFFFu },
        { "lumAqua", 0xFF00FFFFu },
        { "black", 0xFF000000u },
        { "white", 0xFFFFFFFFu },
    };
    // Names match exactly, case included; other text is read as hexadecimal digits.
    for (const auto& named : names)
        if (text == named.name)
            return named.argb;
    return ReadHexDigits(text);
}

void AppendUniqueValues(const juce::String& text, const char* separators, juce::Array<std::uint16_t>& values)
{
    for (const auto& token : SplitTokens(text, separators))
    {
        const auto trimmed = token.trim();
        if (trimmed.isNotEmpty())
            values.addIfNotAlreadyThere(static_cast<std::uint16_t>(ReadLenientInt(trimmed)));
    }
}
}
