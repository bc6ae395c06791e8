#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
// "Shunt" for ids 1024 to 1087; otherwise the display name of the id's low 16 bits, or an empty text.
void GetEffectName(std::uint32_t effectId, juce::String& text);
}
