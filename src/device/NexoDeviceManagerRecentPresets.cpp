/*
 * Copies the recent-preset list between the settings and the model on the message thread; without
 * a settings link both directions do nothing.
 */
#include "device/NexoDeviceManager.h"

namespace device
{
void NexoDeviceManager::RestoreRecentPresets()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_settingsLink != nullptr)
        GetRecentPresets().FromSetting(m_settingsLink->Settings().m_presetMru);
}

void NexoDeviceManager::StoreRecentPresets()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_settingsLink != nullptr)
        m_settingsLink->Settings().m_presetMru = GetRecentPresets().ToSetting();
}
}
