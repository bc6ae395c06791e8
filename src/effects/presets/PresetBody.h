#pragma once
#include "effects/presets/GridEntry.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace effects::presets
{
constexpr size_t kBodyBlockBytes = 256;
constexpr size_t kBlockHeaderWords = 20;

// One block of a decoded preset body: effect id, 20 header words, and channel after channel of parameters.
struct PresetBlockRecord
{
    uint16_t effectId = 0;
    std::array<uint16_t, kBlockHeaderWords> header {};
    uint16_t paramCount = 0;
    uint16_t channelCount = 0;
    std::vector<uint16_t> params; // channelCount x paramCount words

    size_t WordCount() const { return 3 + kBlockHeaderWords + params.size(); }
};

// The decoded body of a preset of models 16, 17 and 18.
struct PresetBody
{
    uint32_t value = 0;
    std::array<uint8_t, kBodyBlockBytes> block {};
    std::vector<GridEntry> grid;
    std::vector<PresetBlockRecord> records;
};

// Size of the fixed part of a body (value, block and grid table) for a grid of `gridEntries` cells.
size_t PresetBodyFixedBytes(size_t gridEntries);

// Reads a decoded body. The block list ends at an effect id of 0 or at the end of the data; false when a
// field or record does not lie inside the data.
bool ParsePresetBody(const uint8_t* data, size_t size, size_t gridEntries, PresetBody& body);

// Writes a body into a buffer of fixed capacity; false (with nothing promised about the buffer) when it
// does not fit. The list is ended with a 0 word.
bool WritePresetBody(const PresetBody& body, std::vector<uint8_t>& out, size_t capacity);
}
