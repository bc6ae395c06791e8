#pragma once
#include "emulator/CommandReplies.h"
#include "emulator/LiveBlocks.h"

namespace emulator
{
// The grid of the working preset: the edit position, which block may go in, inserts, deletes, moves, swaps
// and the connections between cells.
class GridCommands
{
public:
    GridCommands(DeviceState& state, const EffectCatalogue& catalogue);

    DeviceCommand SetGridPosition(const DeviceCommand& request);
    DeviceCommand Availability(const DeviceCommand& request);
    DeviceCommand InsertBlock(const DeviceCommand& request);
    DeviceCommand DeleteBlock(const DeviceCommand& request);
    DeviceCommand MoveBlock(const DeviceCommand& request);
    DeviceCommand SwapBlocks(const DeviceCommand& request);
    DeviceCommand ConnectCells(const DeviceCommand& request);

private:
    int FreeEffectIdOfType(int blockType) const;
    // The lowest shunt id no cell holds, or -1.
    int FreeShuntId() const;
    bool InsertAllowed(int effectId) const;

    DeviceState& m_state;
    LiveBlocks m_blocks;
};
}
