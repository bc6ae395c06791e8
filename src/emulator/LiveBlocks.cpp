#include "emulator/LiveBlocks.h"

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

float LiveBlocks::StoredValue(int effectId, int paramId, uint32_t channel) const
{
    const auto* param = m_catalogue.FindParam(effectId, paramId);
    const float fallback = param == nullptr ? 0.0f : param->DefaultNormalized();
    const auto* block = Find(effectId);
    if (block == nullptr || channel >= kMaxChannels)
        return fallback;
    const auto& values = block->values[channel];
    const auto found = values.find(paramId);
    return found == values.end() ? fallback : found->second;
}

bool LiveBlocks::GridHolds(int effectId) const
{
    return emulator::GridHolds(m_state.working, effectId);
}
}
