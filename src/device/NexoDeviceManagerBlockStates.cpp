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

void NexoDeviceManager::TakePolledState()
{
    auto* source = m_workers.PolledState();
    if (source != nullptr && IsDeviceOnline())
        m_transfer.TakeFrom(*source, m_clock.NowMs(), m_links.transferIntervalMs, m_presetState);
}
}
