#pragma once
#include "effects/EffectDefinitionSet.h"
#include "effects/EffectManager.h"

#include <optional>

namespace effects
{
constexpr std::uint16_t kDefinitionsCacheVersion = 4; // versions 1 to 3 are still read

// The contents of a definitions cache file. Versions below 4 carry no firmware name block.
struct DefinitionsCache
{
    std::uint32_t firmwareMajor = 0;
    std::uint32_t firmwareMinor = 0;
    std::uint16_t version = 0;
    std::optional<std::array<std::uint8_t, 32>> firmwareName;
    EffectDefinitionSet definitions; // loaded records carry a clear changed flag
};

// Reads a whole cache file. Nothing when the version is unknown, any count or length runs past the
// bytes present, or a text is not UTF-8: such a file counts as absent.
std::optional<DefinitionsCache> ParseDefinitionsCache(const void* data, std::size_t size);

// The current format of the given store.
juce::MemoryBlock SerializeDefinitionsCache(const FirmwareStamp& firmware, const EffectDefinitionSet& definitions);
}
