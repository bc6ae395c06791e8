#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
// "U1:0001" style text of a cab slot: the bank's prefix, then slot + 1 with at least four digits.
void FormatCabLocation(std::uint32_t bank, std::uint32_t slot, juce::String& text);
}
