/*
 * Adapts the device manager to the interface the grid works with, so that grid code can depend on
 * GridDeviceModel alone. It holds a reference and does not own the manager, which must outlive it.
 */
#pragma once
#include "grid/GridDeviceModel.h"

namespace device
{
// A forward declaration is enough for a reference member; the calls are in the .cpp, which
// includes the manager's header.
class NexoDeviceManager;
}

namespace grid
{
// The grid's view of the editor's device model.
class DeviceGridModel : public GridDeviceModel
{
public:
    explicit DeviceGridModel(device::NexoDeviceManager& device) : m_device(device) {}

    juce::ChangeBroadcaster* GetBroadcaster() override;
    juce::uint32 GetOperationStatus() const override;
    bool IsConnected() const override;
    bool GetGridRecord(PresetGridRecord& record) const override;
    bool GetBlockState(juce::uint16 effectId, device::BlockStateRecord& record) const override;
    juce::uint32 GetStateRevision() const override;
    void GetCellConnections(int cellIndex, juce::Array<juce::uint32>& feeding,
                            juce::Array<juce::uint32>& fed) const override;
    juce::uint32 GetAddBlockResult() const override;
    bool InsertBlocks(const juce::Array<juce::uint32>& entries) override;
    bool StartBlockConnect(const juce::Array<device::CableEditEntry>& entries) override;
    bool StartDeleteBlock(juce::uint32 cellIndex) override;
    bool StartMoveBlock(juce::uint32 cellIndex, juce::uint32 direction, juce::uint32 count) override;
    void SwapBlocks(juce::uint16 effectId, juce::uint32 sourceCell, juce::uint32 targetCell, juce::uint8 flag) override;

private:
    // Constness does not reach through a reference, so the const queries may still call non-const
    // members of the manager.
    device::NexoDeviceManager& m_device;
};
}
