#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>

namespace device
{
constexpr int kGridRows = 6;
constexpr int kGridColumns = 14;
constexpr int kGridCellCount = kGridRows * kGridColumns;
constexpr int kSceneCount = 8;

// One cell of the preset's grid as the device reports it.
struct GridCell
{
    uint16_t effectId = 0;  // 0 = empty
    uint16_t inputMask = 0; // bit r: a cable enters from row r of the previous column
};

// The device's 640-byte current-state block, decoded.
struct PresetStateBlock
{
    static constexpr size_t kSize = 640;

    uint32_t presetNumber = 0;
    uint32_t edited = 0;
    uint32_t scene = 0;
    uint32_t opaque = 0;
    juce::String presetName;
    std::array<juce::String, kSceneCount> sceneNames;
    std::array<GridCell, kGridCellCount> cells {};

    // False, leaving block untouched, unless size is at least kSize.
    static bool Parse(const uint8_t* data, size_t size, PresetStateBlock& block);
};

// One block's state record (80 bytes as the device sends it).
struct BlockStateRecord
{
    std::array<uint8_t, 80> bytes {};

    uint32_t EffectId() const { return Word(0); }
    uint32_t Channel() const { return Word(16); }
    uint32_t Bypass() const { return Word(20); }
    uint32_t Word(size_t offset) const
    {
        return (uint32_t) bytes[offset] | ((uint32_t) bytes[offset + 1] << 8) | ((uint32_t) bytes[offset + 2] << 16)
               | ((uint32_t) bytes[offset + 3] << 24);
    }
};

inline bool IsShuntId(uint32_t effectId) { return (effectId & 0xFFC0u) == 0x400u; }
}
