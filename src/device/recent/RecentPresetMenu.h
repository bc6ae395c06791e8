#pragma once
#include "device/PresetMenuItem.h"
#include "device/recent/MostRecentPresetList.h"

namespace device
{
class DeviceSettingsLink;
class NexoDeviceManager;

// The presets most recently loaded on the device: the list a current-state block of another preset adds to,
// kept in the PRESET_MRU setting, and the menu that offers them by number and name. Message thread only.
class RecentPresetMenu
{
public:
    // settings: the settings store's link; null keeps the list for this run only.
    RecentPresetMenu(MostRecentPresetList& list, const DeviceSettingsLink* settings, const NexoDeviceManager& device)
        : m_list(list), m_settings(settings), m_device(device)
    {
    }

    MostRecentPresetList& List() { return m_list; }
    // From the setting (at start) and back to it (at quit).
    void Restore();
    void Store();
    // Each recent preset as "<number>: <name>" (four digits on a device of more than 999 presets), then a
    // separator and "Clear"; a lone disabled "<Empty>" for an empty list.
    void Build(juce::Array<PresetMenuItem>& menu, int numberOffset) const;

private:
    MostRecentPresetList& m_list;
    const DeviceSettingsLink* m_settings;
    const NexoDeviceManager& m_device;
};
}
