#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <vector>

namespace comm
{
// What the single-message replies and dump headers carry.

struct StatusReply
{
    uint8_t function = 0; // the function acknowledged
    uint8_t result = 0; // 0 = accepted
};

struct FirmwareVersionInfo
{
    uint32_t major = 0; // as received; bit 6 marks a beta firmware
    uint32_t minor = 0;
    std::array<uint32_t, 5> further {};
    juce::String text;
    float version = 0.0f; // minor / 100 + major
    uint8_t model = 0;

    bool IsBeta() const { return (major & 0x40) != 0; }
};

struct DeviceInfoRecord
{
    static constexpr uint16_t kLargeMemorySize = 1024; // the larger-memory edition of the Kestrel

    std::array<uint16_t, 5> values {}; // the 8-bit value, three 14-bit values, the memory size

    uint16_t MemorySize() const { return values[4]; }
};

struct PresetPrefix
{
    uint8_t first = 0;
    uint8_t second = 0;
};

struct PresetDumpHeader
{
    uint32_t field0 = 0;
    uint32_t field1 = 0;
    uint32_t wordCount = 0; // N, the number of 16-bit data words
};

struct CabDumpHeader
{
    uint32_t cabNumber = 0;
    uint32_t valueCount = 0;
};

struct LumenIrHeader
{
    uint32_t field0 = 0;
    uint32_t field1 = 0;
    uint32_t valueCount = 0;
};

struct BlockDumpHeader
{
    uint16_t blockId = 0;
    uint16_t valueCount = 0;
    uint8_t flags = 0; // raw flags byte of older models
    uint8_t flagBit0 = 0;
    uint8_t flagBit1 = 0;
    uint8_t flagBit2 = 0;
    uint8_t flagValue = 0; // bits 4-6 moved to bits 0-2, bit 3 kept
};

struct IrCaptureHeader
{
    uint32_t firstField = 0; // models below 16 only
    uint32_t valueCount = 0;
};

// Assembled dumps.

struct PresetDumpImage
{
    std::array<uint32_t, 4> header {}; // header fields 0, 1, 2 and a 0
    juce::MemoryBlock data; // the data words, 16-bit little-endian, in received order
};

struct CabDumpImage
{
    uint32_t cabNumber = 0;
    juce::MemoryBlock data; // the values, 32-bit little-endian
};

struct LumenIrDumpImage
{
    uint32_t field0 = 0;
    uint32_t field1 = 0;
    juce::MemoryBlock data; // the values, 32-bit little-endian
};

struct BlockDumpImage
{
    uint16_t blockId = 0;
    std::vector<uint32_t> values; // 16-bit values
    uint8_t flagBit0 = 0;
    uint8_t flagBit1 = 0;
    uint8_t flagBit2 = 0;
    uint8_t flagValue = 0;
};

// The empty images of blocks 58 and 59, handed to panels when those blocks are not in the grid.
const BlockDumpImage& EmptyBlockImage58();
const BlockDumpImage& EmptyBlockImage59();
}
