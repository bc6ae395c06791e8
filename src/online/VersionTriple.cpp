/*
 * Orders versions field by field and reads numbers and flags from attribute text leniently, so
 * text with no usable value yields 0 or false rather than an error.
 */
#include "online/VersionTriple.h"

namespace online
{
bool IsNewer(const VersionTriple& a, const VersionTriple& b)
{
    if (a.major != b.major)
        return a.major > b.major;
    if (a.minor != b.minor)
        return a.minor > b.minor;
    return a.revision > b.revision;
}

juce::uint32 ReadDecimal(const juce::String& text)
{
    auto p = text.getCharPointer();
    while (juce::CharacterFunctions::isWhitespace(*p))
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    juce::uint64 value = 0;
    // Clamping after each digit keeps value within 32 bits, so value * 10 + 9 fits in 64 bits
    // however many digits follow.
    for (; juce::CharacterFunctions::isDigit(*p); ++p)
        value = juce::jmin<juce::uint64>(value * 10 + (juce::uint64)(*p - '0'), 0xFFFFFFFFu);
    return negative ? 0 : (juce::uint32) value;
}

bool ReadFlag(const juce::String& text)
{
    const auto first = text.trimStart()[0];
    return first == '1' || first == 't' || first == 'T' || first == 'y' || first == 'Y';
}
}
