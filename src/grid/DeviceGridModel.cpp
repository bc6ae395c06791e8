/*
 * Answers the grid's queries and passes its edits on by forwarding to the device manager. Nothing
 * is cached here, so each query asks the manager at the moment of the call, and an edit's result
 * goes back to the caller as it was received.
 */
#include "grid/DeviceGridModel.h"
#include "device/NexoDeviceManager.h"

namespace grid
{
juce::ChangeBroadcaster* DeviceGridModel::GetBroadcaster()
{
    // Listeners register with the device manager itself and so receive its change messages
    // directly.
    return &m_device;
}

juce::uint32 DeviceGridModel::GetOperationStatus() const
{
    // CurrentStatus also fills these two flags, which this query drops because it returns the
    // status alone.
    juce::uint8 isNew = 0, running = 0;
    return m_device.Operations().CurrentStatus(&isNew, &running);
}

bool DeviceGridModel::IsConnected() const
{
    return m_device.IsDeviceOnline();
}

bool DeviceGridModel::GetGridRecord(PresetGridRecord& record) const
{
    device::PresetStateBlock state;
    // On failure record is left untouched.
    if (!m_device.CurrentPreset().Get(state))
        return false;
    record = PresetGridRecord::FromState(state);
    return true;
}

bool DeviceGridModel::GetBlockState(juce::uint16 effectId, device::BlockStateRecord& record) const
{
    return m_device.CurrentPreset().GetBlockState(effectId, record);
}

juce::uint32 DeviceGridModel::GetStateRevision() const
{
    return m_device.CurrentPreset().Revision();
}

void DeviceGridModel::GetCellConnections(int cellIndex, juce::Array<juce::uint32>& feeding,
                                         juce::Array<juce::uint32>& fed) const
{
    m_device.CurrentPreset().GetCellConnections(cellIndex, feeding, fed);
}

juce::uint32 DeviceGridModel::GetAddBlockResult() const
{
    return m_device.EffectIds().FirstRefusal();
}

bool DeviceGridModel::InsertBlocks(const juce::Array<juce::uint32>& entries)
{
    return m_device.InsertBlocks(entries);
}

bool DeviceGridModel::StartBlockConnect(const juce::Array<device::CableEditEntry>& entries)
{
    // The device:: prefix is required: inside the class the bare name finds this member and hides
    // the free function.
    return device::StartBlockConnect(m_device, entries);
}

bool DeviceGridModel::StartDeleteBlock(juce::uint32 cellIndex)
{
    return device::StartDeleteBlock(m_device, cellIndex);
}

bool DeviceGridModel::StartMoveBlock(juce::uint32 cellIndex, juce::uint32 direction, juce::uint32 count)
{
    return device::StartMoveBlock(m_device, cellIndex, direction, count);
}

void DeviceGridModel::SwapBlocks(juce::uint16 effectId, juce::uint32 sourceCell, juce::uint32 targetCell,
                                 juce::uint8 flag)
{
    m_device.SwapBlocks(effectId, sourceCell, targetCell, flag);
}
}
