#pragma once
#include "effects/presets/PresetBody.h"
#include "effects/presets/PresetTranslator.h"
#include <juce_core/juce_core.h>

namespace presettest
{
// A sealed image of a model of this generation holding `body` (coded), with parameter-set version
// `version` and the given name.
juce::MemoryBlock MakeNexoImage(int model, uint16_t version, const char* name,
                                const effects::presets::PresetBody& body);

// A body with `gridEntries` empty cells and no blocks.
effects::presets::PresetBody EmptyBody(size_t gridEntries);

// Loads an image of `model` into a translator through a dump; fails the test when either step fails.
void LoadThroughDump(effects::presets::PresetTranslator& translator, const juce::MemoryBlock& image, uint8_t model);

// A block record with `channels` channels of `params` words each; word i of channel c is base + 100 c + i.
effects::presets::PresetBlockRecord MakeRecord(uint16_t effectId, uint16_t params, uint16_t channels,
                                               uint16_t base = 1);

// Decodes the body of a sealed image; fails the test when it cannot.
effects::presets::PresetBody DecodeNexoImage(const juce::MemoryBlock& image, size_t gridEntries);

// Every line of a log file, without the logger's banner.
juce::StringArray LogLines(const juce::File& logFile);
}
