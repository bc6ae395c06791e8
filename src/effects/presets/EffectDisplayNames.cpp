#include "effects/presets/EffectDisplayNames.h"
#include "effects/EffectNames.h"

namespace effects::presets
{
juce::String EffectDisplayName(uint32_t effectId)
{
    juce::String name;
    GetEffectName(effectId, name);
    return name;
}

juce::String DeviceModelDisplayName(int model)
{
    switch (model)
    {
        case 16: return "Kestrel";
        case 17: return "Kestrel Compact";
        case 18: return "Kestrel Floor";
        case 20: return "Kestrel Mini";
        case 21: return "Kestrel Mini II";
        default: return {};
    }
}
}
