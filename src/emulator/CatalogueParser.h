#pragma once
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// Reads the catalogue text format (see resources/emulator/kestrel_catalogue.txt). On failure returns false,
// leaves the output empty and sets error to a message that starts with "line <n>: ".
bool ParseCatalogue(const juce::String& text, EffectCatalogue& out, juce::String& error);
}
