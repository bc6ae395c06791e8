#pragma once
#include "effects/presets/PresetError.h"
#include <juce_core/juce_core.h>

namespace effects::presets
{
// Image sizes of the older device models.
constexpr size_t kModel3ImageBytes = 4096;
constexpr size_t kModel6or7ImageBytes = 8192;

// Blank presets of the older formats: the format version in word 0, 32 blank name characters in words
// 2-33, default block data (zeros) up to the template's size, then zeros up to 4096 bytes.
juce::MemoryBlock BlankModel3Image();
juce::MemoryBlock BlankModel5Image();

// Expands a 4096-byte model-3 image into the 8192-byte form of models 6 and 7. Returns errors::None on
// success.
PresetError ExpandModel3Image(const juce::MemoryBlock& source, juce::MemoryBlock& result);
}
