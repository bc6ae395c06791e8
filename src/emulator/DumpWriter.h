#pragma once
#include "emulator/DeviceFrame.h"

namespace emulator
{
using Frames = std::vector<Bytes>;

constexpr int kPresetWordsPerMessage = 1024;
constexpr int kValuesPerMessage = 256;
constexpr int kBytesPerMessage = 1024;

// Preset dump: 77 header (location, word count), full-length 78 data messages, 79 footer (XOR of the words).
Frames BuildPresetDump(uint8_t model, int location1, int location2, const std::vector<uint16_t>& words);
// Cab dump: 7A header (cab number, value count), 7B data, 7C footer (XOR of the values).
Frames BuildCabDump(uint8_t model, int cabNumber, const std::vector<uint32_t>& values);
// Full-resolution IR dump: 5A header (bank, slot, value count), 5B data, 5C footer.
Frames BuildFullResIrDump(uint8_t model, int bank, int slot, const std::vector<uint32_t>& values);
// Byte dumps (NAM models, system data): header with the given leading fields and the byte count, data
// messages of at most 1024 bytes (two groups per byte), footer with the XOR of the bytes.
Frames BuildByteDump(uint8_t model, uint8_t headerFunction, const Bytes& headerFields, const Bytes& bytes);
// Block dump: 74 header (block id, value count), 75 data (16-bit values), 76 footer.
Frames BuildBlockDump(uint8_t model, int blockId, const std::vector<uint16_t>& values);

// Cuts a byte stream into frames at F0 ... F7; bytes outside a frame are dropped.
Frames SplitFrames(const Bytes& stream);
Bytes JoinFrames(const Frames& frames);

// Values of a data message: count at byte 6 (two groups), then count values of the given width in groups.
// False when the message is shorter than its count says.
bool ReadDataValues(const Bytes& frame, int groupsPerValue, std::vector<uint32_t>& values);
}
