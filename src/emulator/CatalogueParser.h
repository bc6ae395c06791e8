#pragma once
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// Reads the catalogue text format (see resources/emulator/kestrel_catalogue.txt). On failure returns false,
// leaves the output empty and sets error to a message that starts with "line <n>: ".
bool ParseCatalogue(const juce::String& text, EffectCatalogue& out, juce::String& error);

// The same from the raw bytes of a file, which must be plain ASCII text.
bool ParseCatalogueBytes(const char* data, size_t size, EffectCatalogue& out, juce::String& error);
}
