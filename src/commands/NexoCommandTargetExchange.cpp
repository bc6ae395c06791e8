#include "commands/NexoCommandTarget.h"
#include "app/TraceLine.h"
#include "device/NexoDeviceManager.h"

namespace commands
{
// The exchange's location picker lists every preset: with the device's names incomplete they are read first,
// and the exchange opens when that refresh ends. Without a known device it opens at once, for browsing.
void NexoCommandTarget::ShowTulvarChange()
{
    if (!m_context.actions.showExchange)
        return;
    if (m_context.device == nullptr || !m_context.versionKnown)
    {
        m_context.actions.showExchange();
        return;
    }
    juce::StringArray names;
    m_context.device->GetPresetNames(names, true);
    if (names.size() == m_context.PresetCount())
    {
        m_context.actions.showExchange();
        return;
    }
    app::AnnounceTrace("Tulvar-Change", juce::String("reading the preset names first (") + juce::String(names.size())
                                            + " of " + juce::String(m_context.PresetCount()) + ")");
    m_exchangePending = true;
    if (!m_context.device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        m_context.device->Operations().Start(&m_context.device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}
}
