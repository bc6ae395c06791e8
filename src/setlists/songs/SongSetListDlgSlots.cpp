/*
 * Lets the user fill, empty and switch setlists through menus and one picker shared with the
 * section presets. ShowPicker opens the picker and returns; the answer arrives in
 * changeListenerCallback, which tells from m_pickerUse where the picked number belongs. The target
 * slot is the table row selected when the answer arrives.
 */
#include "setlists/songs/SongPickerItems.h"
#include "setlists/songs/SongSetListDlg.h"

namespace setlists
{
namespace
{
enum SlotMenuItem
{
    kDeleteSlot = 1,
    kSelectSlotSong = 2
};
const juce::Colour kPromptColour { 0xFF00FFFF };
const juce::Colour kSearchMatchColour { 0xFFFF0000 };
// The picker marks the items that match its search instead of hiding the others.
constexpr int kMarkMatches = 1;
}

void SongSetListDlg::ShowSlotMenu()
{
    const int row = m_widgets.GetSetListTable().getSelectedRow(0);
    if (row < 0)
        return;
    juce::PopupMenu menu;
    menu.addItem(kDeleteSlot, "Delete");
    menu.addItem(kSelectSlotSong, "Select Song...");
    // The list box has no component for a row scrolled out of view; the menu is then placed at the
    // table itself.
    juce::Component* at = m_widgets.GetSetListTable().getComponentForRowNumber(row);
    switch (Prompts().ShowMenu(menu, at != nullptr ? at : &m_widgets.GetSetListTable()))
    {
        case kDeleteSlot: DeleteSlotSong(); break;
        case kSelectSlotSong: PickSlotSong(); break;
        default: break;
    }
}

void SongSetListDlg::ShowPicker(std::vector<SLC_ITEM>& items, int current, const juce::String& prompt, PickerUse use)
{
    juce::Array<SLC_ITEM*> shown;
    for (auto& item : items)
        shown.add(&item);
    // The picker's answer doesn't say what it was opened for, so the use must be recorded for each
    // opening.
    m_pickerUse = use;
    m_widgets.GetSongPicker().Show(this, shown, {}, current, false, {});
    m_widgets.GetSongPicker().ShowManageButton(false);
    m_widgets.GetSongPicker().ShowRefreshButton(false);
    m_widgets.GetSongPicker().HidePushpin();
    m_widgets.GetSongPicker().ShowTitle(true, prompt, kPromptColour);
    m_widgets.GetSongPicker().SetFilterMode(kMarkMatches, kSearchMatchColour);
    m_widgets.GetSongPicker().toFront(true);
}

void SongSetListDlg::PickSlotSong()
{
    const int row = m_widgets.GetSetListTable().getSelectedRow(0);
    if (row < 0)
        return;
    auto items = SongPickerItems([this](int song) { return m_songsModel.GetSongText(song); });
    ShowPicker(items, SongPickerCurrentItem(row, m_mirror.SlotValue(row)),
               "Select a song to add to the set list:", PickerUse::SlotSong);
}

void SongSetListDlg::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source != &m_widgets.GetSongPicker())
        return;
    int picked = -1;
    const auto state = m_widgets.GetSongPicker().GetSelectedItem(picked);
    // Other states mean that the user is still choosing, so the picker stays open.
    if (state != PickerCancelled && state != PickerAccepted)
        return;
    m_widgets.GetSongPicker().Close();
    if (state != PickerAccepted)
        return;
    // Song items count from 0 but slots store song numbers from 1, with 0 for an empty slot:
    // picking item 4 stores 5. Preset items already match the stored value, 0 included, which is
    // why their upper bound is inclusive and nothing is added.
    if (m_pickerUse == PickerUse::SlotSong && picked >= 0 && picked < kSongCount)
        SetSlotSong(picked + 1);
    else if (m_pickerUse == PickerUse::SectionPreset && picked >= 0 && picked <= kPresetSummaryCount)
        SetSectionValue(&SectionPresetId, m_pickerSection, picked);
}

void SongSetListDlg::SetSlotSong(int value)
{
    // Read anew because the selection may have changed or gone while the picker was open; without
    // a selected row nothing is written.
    const int row = m_widgets.GetSetListTable().getSelectedRow(0);
    if (row < 0 || row >= kSlotCount)
        return;
    SetValue(SlotId(m_mirror.ActiveSetlist(), row), value);
}

void SongSetListDlg::ShowSetlistMenu()
{
    juce::PopupMenu menu;
    const int active = m_mirror.ActiveSetlist();
    // Ids run from 1, leaving 0 for a dismissed menu. Choosing "Setlist 3" selects index 2, and
    // the active setlist carries the tick.
    for (int k = 1; k <= kSetlistCount; ++k)
        menu.addItem(
            k,
            juce::String::formatted("Setlist %d: ", k)
                + m_mirror.setlistBlock[SongSetListMirror::kFirstSetlistName + static_cast<size_t>(k - 1)].text,
            true, k - 1 == active);
    const int chosen = Prompts().ShowMenu(menu, &m_widgets.GetSetlistNumberArrow());
    if (chosen >= 1 && chosen <= kSetlistCount)
        SelectSetlist(chosen - 1);
}
}
