#pragma once
#include <juce_core/juce_core.h>

namespace effects::presets
{
// Display name of an effect id as the translator's log shows it ("Amp 1", "Shunt"); empty when unknown.
juce::String EffectDisplayName(uint32_t effectId);

// Display name of a device model, from the device-model name table; empty for a model without a row.
juce::String DeviceModelDisplayName(int model);
}
