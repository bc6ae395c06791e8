/*
 * Wraps lookups that fill a string so that callers get the name as a value.
 */
#include "effects/presets/EffectDisplayNames.h"
#include "comm/wire/DeviceNaming.h"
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
    juce::String name;
    // Negatives are rejected before the cast, which would turn -1 into 4294967295.
    if (model < 0 || !comm::LookUpDeviceModelName((uint32_t) model, name))
        name.clear();
    return name;
}
}
