#pragma once
#include "effects/EffectManager.h"

namespace effects
{
// Title of the warning shown when a save fails.
extern const char* const kDefinitionsCacheAlertTitle; // "Effect Definitions"

// "effectDefinitions_10_28p8.cache": the model in two hex digits, then the firmware when not 0.0.
juce::String DefinitionsCacheFileName(int deviceModel, std::uint32_t firmwareMajor, std::uint32_t firmwareMinor);

struct CacheSaveResult
{
    bool saved = false;
    juce::String errorMessage; // for a warning titled kDefinitionsCacheAlertTitle; empty when saved
};

// Writes the whole store to the cache file of the device model and firmware in the folder that the
// setting names, creating the folder when missing. The file is written aside and then replaces the
// old one, so a failed save keeps the previous file. Changed flags are left as they are.
CacheSaveResult SaveDefinitionsCache(const EffectManager& store, const juce::String& folderSetting, int deviceModel,
                                     std::uint32_t deviceMajor, std::uint32_t deviceMinor);

// Loads the device's cache file into the store: its firmware numbers (and name block, version 4)
// and its definitions replace the store's as a whole. A missing, unreadable, truncated, oversized
// or foreign file counts as absent and leaves the store untouched; returns whether a file loaded.
bool LoadDefinitionsCache(EffectManager& store, const juce::String& folderSetting, int deviceModel,
                          std::uint32_t deviceMajor, std::uint32_t deviceMinor);
}
