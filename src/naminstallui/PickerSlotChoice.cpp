/*
 * Turns the installer's slots into picker rows and relays the end of the choice. Show fills and
 * configures the shared picker and registers this object with it; when the picker then reports
 * that it was accepted or cancelled, the one listener given to Show is told, and can read the
 * choice through GetSelectedItems.
 */
#include "naminstallui/PickerSlotChoice.h"

namespace naminstallui
{
namespace
{
const juce::Colour kEmptyNameColour { 0xFF666666 };
const juce::Colour kPromptColour { 0xFF00FFFF };
}

SLC_ITEM MakeSlotItem(const LUM_NAM::NamSlotEntry& slot, int index, const paramctrl::CellIconSet& icons)
{
    SLC_ITEM item;
    // The item carries the zero-based position in the list, while the text shows the slot's own
    // number.
    item.number = index;
    item.numberText = slot.number;
    item.numberJustification = juce::Justification::centred;
    item.name = slot.name;
    item.dragEnabled = false;
    if (slot.empty)
    {
        item.hasNameColour = true;
        item.nameColour = kEmptyNameColour;
    }
    SLC_COLUMN typeCell, iconCell;
    paramctrl::GetNamTypeIcon(slot.gearType, !slot.empty, icons, typeCell, iconCell);
    item.columns.push_back(typeCell);
    item.columns.push_back(iconCell);
    return item;
}

PickerSlotChoice::~PickerSlotChoice()
{
    Close();
}

void PickerSlotChoice::Show(const std::vector<LUM_NAM::NamSlotEntry>& slots, int blockSize, const juce::String& prompt,
                            juce::ChangeListener& listener)
{
    // The previous listener goes first, so a repeated Show never notifies two installers.
    removeAllChangeListeners();
    addChangeListener(&listener);
    const auto icons = m_icons != nullptr ? *m_icons : paramctrl::CellIconSet();
    juce::OwnedArray<SLC_ITEM> owned;
    juce::Array<SLC_ITEM*> items;
    // The rows belong to owned and live only until Show returns; items merely borrows them.
    for (size_t i = 0; i < slots.size(); ++i)
        items.add(owned.add(new SLC_ITEM(MakeSlotItem(slots[i], static_cast<int>(i), icons))));
    m_picker.SetListLayoutFlag(true);
    m_picker.Show(this, items, {}, 0, false, {});
    m_picker.SetSortAlphaButton(false, false);
    m_picker.ShowManageButton(false);
    m_picker.ShowRefreshButton(false);
    m_picker.SetExtraButtonsVisible(true);
    m_picker.ShowTitle(true, prompt, kPromptColour);
    m_picker.SetBlockSelectCount(blockSize);
    m_picker.ClearListSelection();
    m_picker.UpdateSelectionStatus();
    m_picker.toFront(true);
    m_open = true;
}

void PickerSlotChoice::Close()
{
    if (!m_open)
        return;
    // Cleared before the picker is closed, so a nested call returns at the check above.
    m_open = false;
    m_picker.Close();
}

int PickerSlotChoice::GetSelectedItems(juce::Array<int>& items) const
{
    return static_cast<int>(m_picker.GetSelectedItems(items));
}

void PickerSlotChoice::changeListenerCallback(juce::ChangeBroadcaster*)
{
    juce::Array<int> ignored;
    const auto state = m_picker.GetSelectedItems(ignored);
    // Other changes in the picker are not passed on. The message is synchronous, so the listener
    // has run before this callback returns.
    if (state == PickerCancelled || state == PickerAccepted)
        sendSynchronousChangeMessage();
}
}
