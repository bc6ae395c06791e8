#include "device/DeviceSettingsLink.h"

namespace device
{
juce::uint32 DeviceSettingsLink::TransferIntervalMs() const
{
    return 100u * (juce::uint32) juce::jlimit(1, 3, m_settings.m_globalRefreshRate);
}
}
