#include "effects/EffectTypes.h"

namespace effects
{
int EffectIdToBlockType(std::uint32_t effectId)
{
    if (effectId >= kFirstShuntId)
        return kBlockTypeShunt;
    const auto id16 = static_cast<std::uint16_t>(effectId);
    for (const EFFECT_TYPE_PAIR* pair = EffectTypeMap; pair->blockType != kEffectTypeMapEnd; ++pair)
        if (static_cast<std::uint16_t>(pair->effectId) == id16)
            return pair->blockType < static_cast<std::uint32_t>(kBlockTypeCount) ? static_cast<int>(pair->blockType) : 0;
    return kBlockTypeNull;
}

const BLOCK_TYPE_INFO* FindBlockTypeInfo(int blockType)
{
    if (blockType < 0 || blockType >= kBlockTypeCount)
        return nullptr;
    return &BlockTypeTable[blockType];
}

int FirstEffectIdOfBlockType(int blockType)
{
    for (const EFFECT_TYPE_PAIR* pair = EffectTypeMap; pair->blockType != kEffectTypeMapEnd; ++pair)
        if (static_cast<int>(pair->blockType) == blockType)
            return static_cast<int>(pair->effectId);
    return -1;
}

void GetBlockTypeName(int blockType, juce::String& text)
{
    const BLOCK_TYPE_INFO* row = FindBlockTypeInfo(blockType);
    if (row == nullptr || row->name == nullptr)
        return;
    juce::String latin1;
    for (const char* c = row->name; *c != 0; ++c)
        latin1 += static_cast<juce::juce_wchar>(static_cast<unsigned char>(*c));
    text = latin1;
}

bool IsShuntId(std::uint32_t effectId)
{
    return (effectId & ~0x3Fu) == kFirstShuntId;
}
}
