#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <limits>

namespace device
{
constexpr int kGridRows = 6;
constexpr int kGridColumns = 14;
constexpr int kGridCellCount = kGridRows * kGridColumns;
constexpr int kSceneCount = 8;

// One cell of the preset's grid as the device reports it.
struct GridCell
{
    uint16_t effectId = 0; // 0 = empty
    uint16_t inputMask = 0; // bit r: a cable enters from row r of the previous column

    bool operator==(const GridCell& other) const { return effectId == other.effectId && inputMask == other.inputMask; }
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

    bool operator==(const PresetStateBlock& other) const
    {
        return presetNumber == other.presetNumber && edited == other.edited && scene == other.scene
               && opaque == other.opaque && presetName == other.presetName && sceneNames == other.sceneNames
               && cells == other.cells;
    }

    // False, leaving block untouched, unless size is at least kSize.
    static bool Parse(const uint8_t* data, size_t size, PresetStateBlock& block);
};

// One block's state record (80 bytes as the device sends it, kept unchanged).
struct BlockStateRecord
{
    static constexpr size_t kSize = 80;

    std::array<uint8_t, kSize> bytes {};

    uint32_t EffectId() const { return Word(0); }
    int32_t Instance() const { return (int32_t) Word(4); } // 0-based among the preset's blocks of the type
    uint32_t Channel() const { return Word(16); }
    uint32_t Bypass() const { return Word(20); } // 0 = engaged
    uint32_t ChannelCount() const { return Word(24); }
    uint32_t ParameterCount() const { return Word(28); }
    // Nonzero: the block keeps its state when a whole scene is bypassed or engaged.
    uint32_t BypassExclusion() const { return Word(36); }
    int32_t GlobalLink() const { return (int32_t) Word(72); } // 1 or more: linked to that global block
    bool InfoValid() const { return bytes[32] != 0; } // the record carries the block's information
    juce::String ShortName() const; // up to 8 bytes at offset 64, NUL-terminated when shorter
    void SetWord(size_t offset, uint32_t value)
    {
        jassert(offset + 4 <= bytes.size());
        for (size_t i = 0; i < 4; ++i)
            bytes[offset + i] = (uint8_t) (value >> (8 * i));
    }
    bool operator==(const BlockStateRecord& other) const { return bytes == other.bytes; }
    uint32_t Word(size_t offset) const
    {
        jassert(offset + 4 <= bytes.size());
        return (uint32_t) bytes[offset] | ((uint32_t) bytes[offset + 1] << 8) | ((uint32_t) bytes[offset + 2] << 16)
               | ((uint32_t) bytes[offset + 3] << 24);
    }
};

// One NAM slot's model as the device reports it: 256 bytes of metadata (the NUL-terminated name first),
// then four values that stay quiet NaN while no model data was read.
struct NamModelInfo
{
    static constexpr size_t kMetadataSize = 256;

    std::array<uint8_t, kMetadataSize> metadata {};
    std::array<float, 4> values { Unread(), Unread(), Unread(), Unread() };

    static constexpr size_t kRecordSize = kMetadataSize + 4 * sizeof(float);

    // At most the first 32 bytes up to a NUL, each byte a character code, trimmed.
    juce::String Name() const;
    // Replaces the metadata by the name alone, cut to leave a closing NUL.
    void SetName(const juce::String& name);
    // False, leaving the model alone, unless size is exactly kRecordSize.
    bool Parse(const uint8_t* data, size_t size);

    static float Unread() { return std::numeric_limits<float>::quiet_NaN(); }
};

// Effect ids of the blocks that never sit in a grid cell but have a state record of their own.
constexpr std::array<uint16_t, 3> kSpecialBlockIds = { kestrel::kEffectIdControllers, kestrel::kEffectIdFootController,
                                                       kestrel::kEffectIdPerformance };
}
