#include "device/NexoDeviceManager.h"

namespace device
{
bool NexoDeviceManager::GetBlockChannel(juce::uint16 effectId, int& channel) const
{
    juce::uint32 value = 0;
    if (!m_presetState.GetBlockChannel(effectId, value))
        return false;
    channel = (int) value;
    return true;
}

juce::uint32 NexoDeviceManager::ChannelOfBlock(juce::uint32 effectId) const
{
    juce::uint32 channel = 0;
    if (effectId > 0xFFFF || !m_presetState.GetBlockChannel((juce::uint16) effectId, channel))
        return 0;
    return channel;
}

void NexoDeviceManager::TakeBlockStates(const juce::Array<BlockStateRecord>& records)
{
    m_presetState.TakeBlockStates(records);
}

void NexoDeviceManager::FollowPollHolds(DeviceJobWorker* worker) const
{
    if (auto* source = dynamic_cast<PolledStateSource*>(worker))
        source->SetPollingPaused(m_pollHolds.AreHeld(), m_pollHolds.AreHeld());
}

// Moves what the polling worker published into the model, at most once per transfer interval (at once
// after a preset change), never waiting for the worker. A heartbeat that finds nothing to take does not
// count as a transfer.
void NexoDeviceManager::TakePolledState()
{
    auto* source = dynamic_cast<PolledStateSource*>(m_pollingWorker.get());
    if (source == nullptr || !IsDeviceOnline())
        return;
    const auto now = m_clock.NowMs();
    if (!m_transferDue && now - m_lastTransferMs <= (juce::int64) m_links.transferIntervalMs)
        return;
    bool valid = false;
    PresetStateBlock block;
    if (!source->TryReadPublishedBlock(valid, block) || !valid)
        return; // nothing taken: try again at the next heartbeat
    m_transferDue = false;
    m_lastTransferMs = now;
    TakePresetState(block);
    juce::Array<BlockStateRecord> records;
    if (source->TryReadPublishedRecords(records))
        TakeBlockStates(records);
}
}
