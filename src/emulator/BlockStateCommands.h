#pragma once
#include "emulator/CommandReplies.h"
#include "emulator/LiveBlocks.h"

namespace emulator
{
// The commands on a block as a whole: its bypass and channel per scene, its resets, the copy of a channel,
// its change counter and graph curves, and its link to a global block.
class BlockStateCommands
{
public:
    BlockStateCommands(DeviceState& state, const EffectCatalogue& catalogue);

    // Bypass and channel of a block in one scene: the current one (18, 20, 22, 23) or the scene index that
    // the request's payload names (87 to 90); a scene of -1 is a missing or bad index.
    DeviceCommand SetBypass(const DeviceCommand& request, int scene);
    DeviceCommand QueryBypass(const DeviceCommand& request, int scene);
    DeviceCommand SetChannel(const DeviceCommand& request, int scene);
    DeviceCommand QueryChannel(const DeviceCommand& request, int scene);
    static int SceneOfPayload(const DeviceCommand& request);
    // A block's reset (52): the values of its current channel back to the defaults.
    DeviceCommand ResetBlock(const DeviceCommand& request);
    // The soft reset of an amp's current channel (135): its values back to the defaults, only with the
    // device's confirmation value.
    DeviceCommand SoftResetAmpChannel(const DeviceCommand& request);
    DeviceCommand CopyChannel(const DeviceCommand& request);
    DeviceCommand ChangeCounter(const DeviceCommand& request);
    DeviceCommand CurveRevision(const DeviceCommand& request);
    DeviceCommand CurveData(const DeviceCommand& request);
    DeviceCommand GlobalLink(const DeviceCommand& request);
    DeviceCommand LinkGlobal(const DeviceCommand& request);

private:
    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
    LiveBlocks m_blocks;
};
}
