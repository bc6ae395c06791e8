#include "effects/EffectNames.h"

#include "effects/EffectTypes.h"

namespace effects
{
void GetEffectName(std::uint32_t effectId, juce::String& text)
{
    const std::uint32_t id = IsShuntId(effectId) ? kFirstShuntId : (effectId & 0xFFFFu);
    for (const EFFECT_NAME* entry = EffectNameTable; entry->effectId != kEffectNameTableEnd; ++entry)
    {
        if (entry->effectId == id)
        {
            text = juce::String(entry->name);
            return;
        }
    }
    text = {};
}
}
