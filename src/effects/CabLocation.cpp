/*
 * Turns zero-based bank and slot numbers into display text.
 */
#include "effects/CabLocation.h"

namespace effects
{
void FormatCabLocation(std::uint32_t bank, std::uint32_t slot, juce::String& text)
{
    static const char* const prefixes[] = { "F1:", "F2:", "U1:", "U2:", "L:", "S:", "U3FR:" };
    // A bank of 7 or more gets no prefix, just the number.
    const juce::String prefix = bank < std::size(prefixes) ? juce::String(prefixes[bank]) : juce::String();
    // Widened to 64 bits so that adding 1 to the largest slot does not wrap to 0.
    text = prefix + juce::String(static_cast<juce::int64>(slot) + 1).paddedLeft('0', 4);
}
}
