#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <juce_core/juce_core.h>
#include <cstdint>
#include <functional>

namespace effects
{
constexpr int kEffectTypePairCount = 211; // effect ids 0 to 209 and the shunt 1024
constexpr std::uint32_t kEffectTypeMapEnd = 0xFFFFFFFFu;

constexpr std::uint32_t kFirstShuntId = 1024;
constexpr std::uint32_t kShuntIdCount = 64;
constexpr std::uint32_t kNoFreeShuntId = 0xFFFFFFFFu;

// Every effect id from 1024 up is a block of type 6.
constexpr bool IsShuntBlockId(std::uint32_t effectId)
{
    return effectId >= kFirstShuntId;
}
// Only 1024 to 1087 are the ids named "Shunt" that a grid hands out.
constexpr bool IsNamedShuntId(std::uint32_t effectId)
{
    return effectId >= kFirstShuntId && effectId < kFirstShuntId + kShuntIdCount;
}

// The lowest named shunt id that isUsed rejects, or kNoFreeShuntId when all 64 are taken.
// isUsed is called on the caller's thread, before this returns.
std::uint32_t FindFreeShuntId(const std::function<bool(std::uint16_t)>& isUsed);
// The lowest named shunt id that neither used nor extra holds, or kNoFreeShuntId.
std::uint32_t FindFreeShuntId(const juce::Array<juce::uint16>& used, const juce::Array<juce::uint16>* extra = nullptr);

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
extern const BLOCK_TYPE_INFO BlockTypeTable[kestrel::kBlockTypeCount + 1];
extern const EFFECT_TYPE_PAIR EffectTypeMap[kEffectTypePairCount + 1];

// Block type of an effect id: 6 for every id above 1023, 0 for ids the map does not know.
int EffectIdToBlockType(std::uint32_t effectId);

// The row of a block type, or null outside 0..60.
const BLOCK_TYPE_INFO* FindBlockTypeInfo(int blockType);

// Lowest effect id of a block type in map order, or -1 when the type has no effect id.
int FirstEffectIdOfBlockType(int blockType);

// Sets text to the type's name; leaves it as it was for the unnamed type and anything outside 0..60.
void GetBlockTypeName(int blockType, juce::String& text);
}
