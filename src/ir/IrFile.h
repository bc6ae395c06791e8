#pragma once
#include "ir/CaptureCipher.h"
#include <juce_core/juce_core.h>
#include <cstdint>

namespace ir
{
// The .ir capture file: 64 name bytes, the sample count at byte 64, a notice at bytes 68-111, the
// processing flag in bit 0 of byte 112, and from byte 176 the samples as enciphered 32-bit floats.
constexpr size_t kIrFileSamplesOffset = 176;

// Reads a .ir file: samples receive count 64-bit floats. False for a file too short for its count,
// and without a key.
bool DecipherIrFile(const juce::MemoryBlock& file, juce::MemoryBlock& samples, uint32_t* count, uint8_t* processingFlag,
                    juce::String& name, const CaptureKey& key);

// Builds a .ir file of the samples (narrowed to floats); false without a key.
bool BuildIrFile(const juce::String& name, const double* samples, uint32_t count, const CaptureKey& key,
                 juce::MemoryBlock& out);
// Writes it through a temporary file in the target's folder; an empty text on success, else the error.
juce::String WriteIrFile(const juce::File& target, const juce::String& name, const double* samples, uint32_t count,
                         const CaptureKey& key);
}
