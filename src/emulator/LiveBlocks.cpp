/*
 * Answers what a block holds right now, choosing between the current scene's bypass flag, the
 * channel's value map and the catalogue's default. Reads and writes go through the same bypass
 * test, so what Store puts in the flag is what StoredValue returns. Store neither notes the block
 * as changed nor marks the preset edited; its callers do that.
 */
#include "emulator/LiveBlocks.h"
#include "effects/EffectTypes.h"
#include "emulator/BlockTypes.h"

namespace emulator
{
BlockState* LiveBlocks::Find(int effectId) const
{
    return FindLiveBlock(m_state, effectId);
}

uint32_t LiveBlocks::CurrentChannel(int effectId) const
{
    const auto* block = Find(effectId);
    return block == nullptr ? 0 : block->channel[static_cast<size_t>(m_state.currentScene)];
}

bool LiveBlocks::IsBypassParam(int effectId, int paramId)
{
    // A negative bypassParam stands for a type without one; the range test keeps a negative
    // paramId from matching it.
    const auto* info = effects::FindBlockTypeInfo(BlockTypeOfEffect(effectId));
    return info != nullptr && info->bypassParam >= 0 && info->bypassParam == paramId;
}

float LiveBlocks::StoredValue(int effectId, int paramId, uint32_t channel) const
{
    const auto* param = m_catalogue.FindParam(effectId, paramId);
    const float fallback = param == nullptr ? 0.0f : param->DefaultNormalized();
    const auto* block = Find(effectId);
    // Tested before the channel, because bypass belongs to the scene and is answered even for a
    // channel out of range.
    if (block != nullptr && IsBypassParam(effectId, paramId))
        return block->bypass[static_cast<size_t>(m_state.currentScene)] != 0 ? 1.0f : 0.0f;
    if (block == nullptr || channel >= kMaxChannels)
        return fallback;
    const auto& values = block->values[channel];
    const auto found = values.find(paramId);
    return found == values.end() ? fallback : found->second;
}

void LiveBlocks::Store(BlockState& block, int effectId, int paramId, uint32_t channel, float value) const
{
    if (IsBypassParam(effectId, paramId))
        block.bypass[static_cast<size_t>(m_state.currentScene)] = value >= 0.5f ? 1 : 0;
    if (channel < kMaxChannels)
        block.values[channel][paramId] = value;
}

bool LiveBlocks::GridHolds(int effectId) const
{
    return emulator::GridHolds(m_state.working, effectId);
}
}
