// Feeds arbitrary text to the effect catalogue reader.
#include "emulator/CatalogueParser.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto text = juce::String::fromUTF8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    emulator::EffectCatalogue catalogue;
    juce::String error;
    if (!emulator::ParseCatalogue(text, catalogue, error) && !error.startsWith("line "))
        __builtin_trap();
    return 0;
}
