#pragma once
#include "emulator/DeviceState.h"
#include "emulator/EffectCatalogue.h"

namespace emulator
{
// The blocks as the command handlers see them now: in the working preset or on the device, with the values
// they hold and the catalogue's defaults for the values they do not.
class LiveBlocks
{
public:
    LiveBlocks(DeviceState& state, const EffectCatalogue& catalogue) : m_state(state), m_catalogue(catalogue) {}

    // The block in the working preset or on the device, or null when the preset lacks it.
    BlockState* Find(int effectId) const;
    // The block's channel in the current scene; 0 for a block the preset lacks.
    uint32_t CurrentChannel(int effectId) const;
    // The value stored on the channel, else the catalogue's default (0 for a parameter it does not know).
    // The block type's bypass parameter is the block's bypass in the current scene.
    float StoredValue(int effectId, int paramId, uint32_t channel) const;
    // Keeps a value sent for the block on the channel; the bypass parameter bypasses or engages the block in the
    // current scene.
    void Store(BlockState& block, int effectId, int paramId, uint32_t channel, float value) const;
    static bool IsBypassParam(int effectId, int paramId);
    bool GridHolds(int effectId) const;

private:
    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
};
}
