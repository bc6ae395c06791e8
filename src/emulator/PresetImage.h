#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
constexpr int kPresetImageWords = 16384;
constexpr uint16_t kStoredPresetMarker = 0xAA55;

// The stored image of a preset as the device keeps it: version, marker, CRC, name, then the coded body
// (scene names, the grid table column by column, and one record per block with its channel and bypass per
// scene and its parameter words per channel). The settings blocks (global, controllers, foot controllers)
// keep their own store and are not imaged.
std::vector<uint16_t> BuildPresetImage(const PresetContent& preset);

// CRC-16 (polynomial 0x1021, register starting at word 1) over the image with word 2 taken as 0.
uint16_t PresetImageChecksum(const std::vector<uint16_t>& words);

// The name in bytes 8-39 of an image that carries the stored-preset marker; empty otherwise.
juce::String PresetNameFromImage(const std::vector<uint16_t>& words);

// Takes name, scene names, grid and blocks of a whole image with the marker and a correct checksum whose body
// decodes into the preset: the grid blocks it held are replaced, the settings blocks stay. False, the preset
// untouched, for any other image.
bool TakePresetFromImage(const std::vector<uint16_t>& words, PresetContent& preset);
}
