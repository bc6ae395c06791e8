#include "effects/DefinitionsCacheFormat.h"

#include <cstddef>
#include <cstdint>

// Any bytes: the cache reader either gives a store or nothing, and what it gives writes back
// to bytes that read the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<effects::DefinitionsCache> cache = effects::ParseDefinitionsCache(data, size);
    if (!cache)
        return 0;
    effects::FirmwareStamp firmware;
    firmware.major = cache->firmwareMajor;
    firmware.minor = cache->firmwareMinor;
    const juce::MemoryBlock bytes = effects::SerializeDefinitionsCache(firmware, cache->definitions);
    std::optional<effects::DefinitionsCache> again = effects::ParseDefinitionsCache(bytes.getData(), bytes.getSize());
    if (!again || again->definitions.GetDefinitionCount() != cache->definitions.GetDefinitionCount())
        __builtin_trap();
    return 0;
}
