/*
 * Fills the recent-presets menu with numbered names, a blank entry and a clear command, or with a
 * single placeholder entry when the list is empty.
 */
#include "device/NexoDeviceManager.h"

namespace device
{
void NexoDeviceManager::BuildPresetMenu(juce::Array<PresetMenuItem>& menu, int numberOffset)
{
    const auto& recent = GetRecentPresets().entries;
    if (recent.isEmpty())
    {
        menu.add({ kClearRecentPresetsCommand, "<Empty>", false });
        return;
    }
    juce::StringArray names;
    GetPresetNames(names, false);
    const char* format = Identity().deviceInfo.MemorySize() > 999 ? "%04d: " : "%03d: ";
    for (auto preset : recent)
    {
        const auto text = juce::String::formatted(format, static_cast<int>(preset) + numberOffset)
                          + names[static_cast<int>(preset)].trim();
        // The preset index goes above the low 16 bits: index 5 gives 327680 plus
        // kRecentPresetCommand.
        menu.add({ static_cast<int>((preset << 16) + kRecentPresetCommand), text, true });
    }
    menu.add({ 0, {}, true });
    menu.add({ kClearRecentPresetsCommand, "Clear", true });
}
}
