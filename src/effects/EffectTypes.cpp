/*
 * Answers block-type questions from two constant tables and picks free shunt ids. Searches of
 * EffectTypeMap run until the kEffectTypeMapEnd pair, so that pair must stay last. Rows of
 * BlockTypeTable are reached by index after a range check.
 */
#include "effects/EffectTypes.h"

namespace effects
{
int EffectIdToBlockType(std::uint32_t effectId)
{
    // Shunts are tested first because the map pairs only 1024 with their type; 1025 would
    // otherwise match nothing. It also means that the cut to 16 bits below loses nothing.
    if (IsShuntBlockId(effectId))
        return kestrel::kBlockTypeShunt;
    const auto id16 = static_cast<std::uint16_t>(effectId);
    for (const EFFECT_TYPE_PAIR* pair = EffectTypeMap; pair->blockType != kEffectTypeMapEnd; ++pair)
        if (static_cast<std::uint16_t>(pair->effectId) == id16)
            return pair->blockType < static_cast<std::uint32_t>(kestrel::kBlockTypeCount)
                       ? static_cast<int>(pair->blockType)
                       : 0;
    return kestrel::kBlockTypeNull;
}

const BLOCK_TYPE_INFO* FindBlockTypeInfo(int blockType)
{
    // The upper bound also keeps the end row of type -1 out of reach.
    if (blockType < 0 || blockType >= kestrel::kBlockTypeCount)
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
    // Going through unsigned char keeps Latin-1 letters intact: byte 0xE9 becomes U+00E9, where a
    // signed char would widen to a negative number.
    for (const char* c = row->name; *c != 0; ++c)
        latin1 += static_cast<juce::juce_wchar>(static_cast<unsigned char>(*c));
    text = latin1;
}

std::uint32_t FindFreeShuntId(const std::function<bool(std::uint16_t)>& isUsed)
{
    for (std::uint32_t id = kFirstShuntId; id < kFirstShuntId + kShuntIdCount; ++id)
        if (!isUsed(static_cast<std::uint16_t>(id)))
            return id;
    return kNoFreeShuntId;
}

std::uint32_t FindFreeShuntId(const juce::Array<juce::uint16>& used, const juce::Array<juce::uint16>* extra)
{
    return FindFreeShuntId(
        [&](std::uint16_t id) { return used.contains(id) || (extra != nullptr && extra->contains(id)); });
}
}
