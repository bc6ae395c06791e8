#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace effects
{
constexpr int kBlockTypeCount = 61;          // block types 0 to 60
constexpr int kEffectTypePairCount = 211;    // effect ids 0 to 209 and the shunt 1024
constexpr std::uint32_t kEffectTypeMapEnd = 0xFFFFFFFFu;

constexpr int kBlockTypeNull = 0;
constexpr int kBlockTypeModifier = 3;
constexpr int kBlockTypeShunt = 6;
constexpr int kBlockTypeDelay = 13;
constexpr int kBlockTypeUnnamed = 27;

constexpr std::uint32_t kFirstShuntId = 1024;

// One row of the block-type table; parameter ids are -1 where the type has no such parameter.
struct BLOCK_TYPE_INFO
{
    int type;
    int maxInstances;
    int channels;
    int paramCount;
    int typeParam;
    int bypassModeParam;
    int bypassParam;
    int mixParam;
    int globalMixParam;
    const char* name; // Latin-1; null for the unnamed type 27
};

// (block type, effect id), ascending by effect id, ended by a pair whose type is kEffectTypeMapEnd.
struct EFFECT_TYPE_PAIR
{
    std::uint32_t blockType;
    std::uint32_t effectId;
};

// Rows 0 to 60 of the model-16 device, then an end row of type -1.
extern const BLOCK_TYPE_INFO BlockTypeTable[kBlockTypeCount + 1];
extern const EFFECT_TYPE_PAIR EffectTypeMap[kEffectTypePairCount + 1];

// Block type of an effect id: 6 for every id above 1023, 0 for ids the map does not know.
int EffectIdToBlockType(std::uint32_t effectId);

// The row of a block type, or null outside 0..60.
const BLOCK_TYPE_INFO* FindBlockTypeInfo(int blockType);

// Lowest effect id of a block type in map order, or -1 when the type has no effect id.
int FirstEffectIdOfBlockType(int blockType);

// Sets text to the type's name; leaves it as it was for the unnamed type and anything outside 0..60.
void GetBlockTypeName(int blockType, juce::String& text);

bool IsShuntId(std::uint32_t effectId);
}
