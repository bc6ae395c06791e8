#include "device/recent/RecentPresetMenu.h"
#include "device/DeviceSettingsLink.h"
#include "device/NexoDeviceManager.h"

namespace device
{
void RecentPresetMenu::Restore()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_settings != nullptr)
        m_list.FromSetting(m_settings->Settings().m_presetMru);
}

void RecentPresetMenu::Store()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_settings != nullptr)
        m_settings->Settings().m_presetMru = m_list.ToSetting();
}

void RecentPresetMenu::Build(juce::Array<PresetMenuItem>& menu, int numberOffset) const
{
    const auto& recent = m_list.entries;
    if (recent.isEmpty())
    {
        menu.add({ kClearRecentPresetsCommand, "<Empty>", false });
        return;
    }
    juce::StringArray names;
    m_device.GetPresetNames(names, false);
    const char* format = m_device.Identity().deviceInfo.MemorySize() > 999 ? "%04d: " : "%03d: ";
    for (auto preset : recent)
    {
        const auto text = juce::String::formatted(format, static_cast<int>(preset) + numberOffset)
                          + names[static_cast<int>(preset)].trim();
        menu.add({ static_cast<int>((preset << 16) + kRecentPresetCommand), text, true });
    }
    menu.add({ 0, {}, true });
    menu.add({ kClearRecentPresetsCommand, "Clear", true });
}
}
