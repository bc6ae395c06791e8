#pragma once
#include "device/GridEditOperations.h"
#include "grid/GridTypes.h"
#include <juce_events/juce_events.h>

namespace grid
{
// What the grid needs of the device model. The real one wraps NexoDeviceManager (DeviceGridModel);
// tests give a double. Message thread only.
class GridDeviceModel
{
public:
    virtual ~GridDeviceModel() = default;

    // The model's change broadcaster, whose messages carry operation status codes; may be null.
    virtual juce::ChangeBroadcaster* GetBroadcaster() = 0;
    virtual juce::uint32 GetOperationStatus() const = 0;
    virtual bool IsConnected() const = 0;
    // The current preset's record; false while the model holds none.
    virtual bool GetGridRecord(PresetGridRecord& record) const = 0;
    // The state record of the block with this effect id (zeroed for 0); false when there is none.
    virtual bool GetBlockState(juce::uint16 effectId, device::BlockStateRecord& record) const = 0;
    // Counts the changes to the record and the block states: while it stays the same, so do they.
    virtual juce::uint32 GetStateRevision() const = 0;
    virtual void GetCellConnections(int cellIndex, juce::Array<juce::uint32>& feeding,
                                    juce::Array<juce::uint32>& fed) const = 0;
    // The result of the last "Insert Block": 2 no room, 7 not enough CPU, else 0.
    virtual juce::uint32 GetAddBlockResult() const = 0;

    virtual bool InsertBlocks(const juce::Array<juce::uint32>& entries) = 0;
    virtual bool StartBlockConnect(const juce::Array<device::CableEditEntry>& entries) = 0;
    virtual bool StartDeleteBlock(juce::uint32 cellIndex) = 0;
    virtual bool StartMoveBlock(juce::uint32 cellIndex, juce::uint32 direction, juce::uint32 count) = 0;
    virtual void SwapBlocks(juce::uint16 effectId, juce::uint32 sourceCell, juce::uint32 targetCell,
                            juce::uint8 flag) = 0;
};
}
