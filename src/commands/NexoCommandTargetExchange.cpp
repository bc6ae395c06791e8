#include "commands/NexoCommandTarget.h"
#include "app/TraceLine.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
// The exchange's location picker lists every preset: with the device's names incomplete they are read first,
// and the exchange opens when that refresh ends. Without a known device it opens at once, for browsing.
void NexoCommandTarget::ShowTulvarChange()
{
    if (!m_windowActions.showExchange)
        return;
    if (m_deviceManager == nullptr || !m_versionKnown)
    {
        m_windowActions.showExchange();
        return;
    }
    juce::StringArray names;
    m_deviceManager->GetPresetNames(names, true);
    if (names.size() == GetPresetCount())
    {
        m_windowActions.showExchange();
        return;
    }
    app::AnnounceTrace("Tulvar-Change", juce::String("reading the preset names first (") + juce::String(names.size())
                                            + " of " + juce::String(GetPresetCount()) + ")");
    m_exchangePending = true;
    if (!m_deviceManager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        m_deviceManager->Operations().Start(&m_deviceManager->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}
}
