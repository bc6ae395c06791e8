#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
constexpr int kPresetImageWords = 16384;
constexpr uint16_t kStoredPresetMarker = 0xAA55;

// The stored image of a preset: version, marker, CRC, name and the grid table; the coded body is left
// empty (its length words are 0).
std::vector<uint16_t> BuildPresetImage(const PresetContent& preset);

// CRC-16 (polynomial 0x1021, register starting at word 1) over the image with word 2 taken as 0.
uint16_t PresetImageChecksum(const std::vector<uint16_t>& words);

// The name in bytes 8-39 of an image that carries the stored-preset marker; empty otherwise.
juce::String PresetNameFromImage(const std::vector<uint16_t>& words);

// Takes the grid table of an image that carries the stored-preset marker into the preset, with a block state
// (catalogue defaults) for each grid block it did not hold; false, the preset untouched, for any other image.
bool TakeGridFromImage(const std::vector<uint16_t>& words, PresetContent& preset);
}
