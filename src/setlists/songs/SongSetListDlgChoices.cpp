/*
 * Supplies what a song's sections can choose from: how many presets there are, how they are
 * numbered and named, and which scenes a preset offers. Counts and names come from the device
 * manager, current values from the mirror and scene choices from the preset summaries. A scene is
 * picked in a menu and written at once, whereas a preset choice just opens the picker, whose
 * answer reaches SetSectionValue later through changeListenerCallback.
 */
#include "device/NexoDeviceManager.h"
#include "device/worker/PresetCount.h"
#include "setlists/songs/SectionChoices.h"
#include "setlists/songs/SongSetListDlg.h"

namespace setlists
{
int SongSetListDlg::PresetCount() const
{
    if (m_services.device == nullptr || !m_services.device->Identity().versionKnown)
        return kPresetSummaryCount;
    const auto count = device::NameJobPresetCount(DeviceFacts(), m_services.device->Identity().deviceInfo.MemorySize());
    // The clamp keeps a larger device count within the presets that have a summary.
    return juce::jlimit(0, kPresetSummaryCount, static_cast<int>(count));
}

// The base shapes the numbers shown; a picked preset value is stored without it.
int SongSetListDlg::PresetNumberBase() const
{
    return m_services.settings != nullptr ? static_cast<int>(m_services.settings->m_presetDisplayOffset) : 0;
}

juce::StringArray SongSetListDlg::PresetNames() const
{
    juce::StringArray names;
    if (m_services.device != nullptr)
        m_services.device->GetPresetNames(names, false);
    return names;
}

void SongSetListDlg::RefreshPresetNamesIfMissing()
{
    auto* device = m_services.device;
    if (device == nullptr || !device->Identity().versionKnown
        || device->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES))
        return;
    // A list whose length differs from the expected count is taken as missing. The running check
    // above keeps repeated calls from starting a second refresh.
    if (PresetNames().size() != PresetCount())
        device->Operations().Start(&device->Operations().Get(device::OP_REFRESH_PRESET_NAMES));
}

void SongSetListDlg::SetSectionValue(juce::uint32 (*idOf)(int song, int section), int section, int value)
{
    if (!m_mirror.HasCurrentSong() || section < 0 || section >= kSectionCount)
        return;
    SetValue(idOf(m_mirror.CurrentSong(), section), value);
}

void SongSetListDlg::ChooseSectionPreset(int section)
{
    if (!m_mirror.HasCurrentSong() || section < 0 || section >= kSectionCount)
        return;
    auto items = PresetPickerItems(PresetNames(), PresetCount(), PresetNumberBase());
    // The picker answers after this method has returned, so the section is kept here for
    // changeListenerCallback.
    m_pickerSection = section;
    const auto current = m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + static_cast<size_t>(section)];
    ShowPicker(items, current.value, juce::String::formatted("Select the preset of section %d:", section + 1),
               PickerUse::SectionPreset);
}

void SongSetListDlg::ChooseSectionScene(int section)
{
    if (!m_mirror.HasCurrentSong() || section < 0 || section >= kSectionCount)
        return;
    const auto index = static_cast<size_t>(section);
    const int preset = m_mirror.songEditor[SongSetListMirror::kFirstSectionPreset + index].value;
    const int scene = m_mirror.songEditor[SongSetListMirror::kFirstSectionScene + index].value;
    // Section presets are 1-based: value 5 reads m_summaries[4], while 0, as a cleared section
    // holds, gives SceneChoices a null summary.
    const auto* summary =
        preset >= 1 && preset <= kPresetSummaryCount ? &m_summaries[static_cast<size_t>(preset - 1)] : nullptr;
    const auto choices = SceneChoices(summary);
    juce::PopupMenu menu;
    // Menu ids are the index plus 1, because JUCE reports a dismissed menu as 0.
    for (size_t i = 0; i < choices.size(); ++i)
        menu.addItem(static_cast<int>(i) + 1, choices[i].text, true, choices[i].value == scene);
    const int chosen = Prompts().ShowMenu(menu, m_widgets.Section(section).scene.get());
    if (chosen >= 1 && chosen <= static_cast<int>(choices.size()))
        SetSectionValue(&SectionSceneId, section, choices[static_cast<size_t>(chosen) - 1].value);
}
}
