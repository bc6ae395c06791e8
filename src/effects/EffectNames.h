#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
constexpr int kEffectNameCount = 211;
constexpr std::uint32_t kEffectNameTableEnd = 0xFFFFFFFFu;

struct EFFECT_NAME
{
    std::uint32_t effectId;
    const char* name;
};

// Display names of the effect ids, ascending, ended by an entry whose id is kEffectNameTableEnd.
extern const EFFECT_NAME EffectNameTable[kEffectNameCount + 1];

// "Shunt" for ids 1024 to 1087; otherwise the display name of the id's low 16 bits, or an empty text.
void GetEffectName(std::uint32_t effectId, juce::String& text);
}
