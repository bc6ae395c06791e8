#pragma once
#include "naminstall/NamInstallerSeams.h"
#include "paramctrl/nam/NamGearTypes.h"
#include "picker/PickerWindow.h"

namespace naminstallui
{
// The installer's slot choice in the shared picker: one numbered row per slot, a prompt as the picker's heading,
// one click selecting a block of consecutive slots, each row with its model's gear icons. The picker's close is
// passed on to the installer.
class PickerSlotChoice : public LUM_NAM::NamSlotPicker, private juce::ChangeListener
{
public:
    // The icons (not owned, may be null: rows then have empty icon cells) are read at every Show.
    explicit PickerSlotChoice(PickerWindow& picker, const paramctrl::CellIconSet* icons = nullptr)
        : m_picker(picker), m_icons(icons)
    {
    }
    ~PickerSlotChoice() override;

    void Show(const std::vector<LUM_NAM::NamSlotEntry>& slots, int blockSize, const juce::String& prompt,
              juce::ChangeListener& listener) override;
    void Close() override;
    int GetSelectedItems(juce::Array<int>& items) const override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    PickerWindow& m_picker;
    const paramctrl::CellIconSet* m_icons;
    bool m_open = false;
};

// The picker row of one slot: number, name, then the type cell and the icon cell of its gear type.
SLC_ITEM MakeSlotItem(const LUM_NAM::NamSlotEntry& slot, int index, const paramctrl::CellIconSet& icons);
}
