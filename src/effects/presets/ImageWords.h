#pragma once
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>

namespace effects::presets
{
// A stored preset image holds its name, zero-padded, in these bytes.
constexpr size_t kPresetNameOffset = 8;
constexpr size_t kPresetNameBytes = 32;

// Little-endian 16-bit word access to a preset image; reads outside the image give 0, writes outside it
// are ignored.
inline size_t WordCount(const juce::MemoryBlock& image)
{
    return image.getSize() / 2;
}

inline uint16_t ReadWord(const uint8_t* bytes, size_t byteCount, size_t wordIndex)
{
    if (wordIndex >= byteCount / 2)
        return 0;
    return static_cast<uint16_t>(bytes[2 * wordIndex] | (bytes[2 * wordIndex + 1] << 8));
}

inline uint16_t ReadWord(const juce::MemoryBlock& image, size_t wordIndex)
{
    return ReadWord(static_cast<const uint8_t*>(image.getData()), image.getSize(), wordIndex);
}

inline void WriteWord(uint8_t* bytes, size_t byteCount, size_t wordIndex, uint16_t value)
{
    if (wordIndex >= byteCount / 2)
        return;
    bytes[2 * wordIndex] = static_cast<uint8_t>(value & 0xFF);
    bytes[2 * wordIndex + 1] = static_cast<uint8_t>(value >> 8);
}

inline void WriteWord(juce::MemoryBlock& image, size_t wordIndex, uint16_t value)
{
    WriteWord(static_cast<uint8_t*>(image.getData()), image.getSize(), wordIndex, value);
}

// XOR of the image's 16-bit words.
uint32_t XorChecksum16(const juce::MemoryBlock& image);

// CRC-16 (polynomial 0x1021, most significant bit first, no reflection, no final XOR) over the first
// `byteCount` bytes of the image, with the register starting at `initial` and word 2 taken as 0.
uint16_t PresetImageCrc(const juce::MemoryBlock& image, size_t byteCount, uint16_t initial);
}
