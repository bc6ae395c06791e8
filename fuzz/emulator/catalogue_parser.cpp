// Feeds arbitrary text to the effect catalogue reader.
#include "emulator/CatalogueParser.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    emulator::EffectCatalogue catalogue;
    juce::String error;
    if (!emulator::ParseCatalogueBytes(reinterpret_cast<const char*>(data), size, catalogue, error)
        && !error.startsWith("line "))
        __builtin_trap();
    return 0;
}
