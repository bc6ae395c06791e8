#include "device/recent/RecentPresetMenu.h"
#include "device/DeviceSettingsLink.h"
#include "device/NexoDeviceManager.h"

namespace device
{
namespace
{
const char* const kEmptyPresetMarker = "<EMPTY>";
}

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
        // The preset lists mark an empty slot; here it shows a blank name.
        auto name = names[static_cast<int>(preset)].trim();
        if (name == kEmptyPresetMarker)
            name.clear();
        const auto text = juce::String::formatted(format, static_cast<int>(preset) + numberOffset) + name;
        menu.add({ static_cast<int>((preset << 16) + kRecentPresetCommand), text, true });
    }
    menu.add({ 0, {}, true });
    menu.add({ kClearRecentPresetsCommand, "Clear", true });
}
}
