#pragma once
#include "naminstall/NamInstallerSeams.h"
#include "picker/PickerWindow.h"

namespace naminstallui
{
// The installer's slot choice in the shared picker: one numbered row per slot, a prompt as the picker's heading,
// one click selecting a block of consecutive slots. The picker's close is passed on to the installer.
class PickerSlotChoice : public LUM_NAM::NamSlotPicker, private juce::ChangeListener
{
public:
    explicit PickerSlotChoice(PickerWindow& picker) : m_picker(picker) {}
    ~PickerSlotChoice() override;

    void Show(const std::vector<LUM_NAM::NamSlotEntry>& slots, int blockSize, const juce::String& prompt,
              juce::ChangeListener& listener) override;
    void Close() override;
    int GetSelectedItems(juce::Array<int>& items) const override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    PickerWindow& m_picker;
    bool m_open = false;
};

// The picker row of one slot.
SLC_ITEM MakeSlotItem(const LUM_NAM::NamSlotEntry& slot, int index);
}
