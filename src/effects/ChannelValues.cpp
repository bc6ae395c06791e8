/*
 * Keeps the latest value per block, channel and parameter in nested lists that are searched
 * linearly. Store finds or creates the block and then overwrites or appends the parameter's entry,
 * so a channel holds at most one entry per parameter id. Get walks the same path without creating
 * anything and copies the entry out.
 */
#include "effects/ChannelValues.h"

#include "effects/EffectTypes.h"

namespace effects
{
ChannelParamValue ChannelValueFromReply(const comm::ParamValueEntry& reply)
{
    // The raw text, word16, flag and word32 keep their defaults, since they are not filled from
    // the reply.
    ChannelParamValue value;
    value.effectId = reply.effectId;
    value.paramId = reply.parameterId;
    value.valueText = reply.text;
    value.value = reply.value;
    value.integerValue = reply.integerValue;
    return value;
}

const ChannelBlockValues* ChannelValueStore::FindBlock(std::uint32_t effectId) const
{
    for (const auto& block : m_blocks)
        if (block.effectId == effectId)
            return &block;
    return nullptr;
}

// The reference points into m_blocks, so it holds only until the next block is added.
ChannelBlockValues& ChannelValueStore::FindOrAddBlock(std::uint16_t effectId)
{
    for (auto& block : m_blocks)
        if (block.effectId == effectId)
            return block;
    m_blocks.push_back(ChannelBlockValues { effectId, {} });
    return m_blocks.back();
}

void ChannelValueStore::Store(std::uint32_t channel, const ChannelParamValue& value)
{
    if (value.effectId == 0 || IsNamedShuntId(value.effectId))
        return;
    ChannelBlockValues& block = FindOrAddBlock(value.effectId);
    // Tested before the index below, as the channel array has just four elements.
    if (channel >= static_cast<std::uint32_t>(kChannelCount))
        return;
    auto& entries = block.channels[channel];
    for (auto& entry : entries)
    {
        if (entry.paramId == value.paramId)
        {
            entry = value;
            return;
        }
    }
    entries.push_back(value);
}

// The ids are compared at full width, so one above 65535 matches nothing. On false the caller's
// value is left unchanged.
bool ChannelValueStore::Get(std::uint32_t effectId, std::uint32_t paramId, std::uint32_t channel,
                            ChannelParamValue& value) const
{
    const ChannelBlockValues* block = FindBlock(effectId);
    if (block == nullptr || channel >= static_cast<std::uint32_t>(kChannelCount))
        return false;
    for (const auto& entry : block->channels[channel])
    {
        if (entry.paramId == paramId)
        {
            value = entry;
            return true;
        }
    }
    return false;
}
}
