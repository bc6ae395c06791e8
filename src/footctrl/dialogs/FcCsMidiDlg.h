#pragma once
#include "effects/MirroredValue.h"
#include "footctrl/dialogs/CsMidiFields.h"
#include "panels/overlay/FcOverlayDialog.h"
#include <array>

class LUMPaintedButton;
namespace paramctrl
{
class KvDropDownCtrl;
}

namespace footctrl
{
// The External MIDI of the control switches CS1 to CS6, one switch at a time: the device's switch being edited
// (its "Control Switch" choice), the switch's enable and a table of its four commands by type, channel, number,
// on value and off value, with a Reset of the switch. Every field is a Global block parameter read with command
// 27 while the dialog shows and written at once. Built once from its skin section and only hidden when dismissed.
class FcCsMidiDlg : public panels::FcOverlayDialog
{
public:
    explicit FcCsMidiDlg(const panels::FcDialogLinks& links);
    ~FcCsMidiDlg() override;

    // Shows the dialog on the control switch the device is editing, with the fields' value lists.
    void Open();
    // Binds the enable and the table to control switch 0 to 5; any other number is ignored.
    void SelectControlSwitch(int controlSwitch);
    int GetControlSwitch() const { return m_controlSwitch; }

    paramctrl::KvDropDownCtrl* GetSelector() const { return m_selector.get(); }
    paramctrl::KvDropDownCtrl* GetEnable() const { return m_enable.get(); }
    paramctrl::KvDropDownCtrl* GetCell(int command, CsMidiField field) const;
    LUMPaintedButton* GetResetButton() const { return m_resetButton.get(); }
    int GetLabelCount() const { return static_cast<int>(m_labels.size()); }

protected:
    void ReadDueValues(juce::uint32 nowMs) override;
    bool AnyControlEditing() const override;

private:
    // A read drop-down's value; the selector's picks the control switch the table edits.
    void ShowIndexReply(const comm::ParamValueEntry& entry);
    void ReadSkinWidgets();
    std::unique_ptr<paramctrl::KvDropDownCtrl> MakeDropDown(const juce::XmlElement& props, juce::Point<int> at,
                                                            const juce::String& name);
    void FillDropDown(paramctrl::KvDropDownCtrl& dropDown, juce::uint16 paramId);
    void PrepareCells();
    void AskAndResetSwitch();
    // Every field counts as not yet read, so the next refresh reads them all.
    void ForgetReadValues();
    // A drop-down's pick or typed entry goes out as its entry; a step or reset as the control's request.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    // The drop-down of the dialog the widget is, when it is bound to a parameter.
    paramctrl::KvDropDownCtrl* BoundDropDown(LUMEffectParam& widget) const;
    void SendEntry(paramctrl::KvDropDownCtrl& dropDown);
    paramctrl::KvDropDownCtrl* FindDropDown(juce::uint16 paramId) const;
    // The selector, the enable, then the table row by row; missing ones left out.
    std::vector<paramctrl::KvDropDownCtrl*> DropDowns() const;

    std::unique_ptr<LUMPaintedButton> m_resetButton;
    std::unique_ptr<paramctrl::KvDropDownCtrl> m_selector;
    std::unique_ptr<paramctrl::KvDropDownCtrl> m_enable;
    std::vector<std::unique_ptr<LUMLabelComponent>> m_labels;
    std::array<std::array<std::unique_ptr<paramctrl::KvDropDownCtrl>, kCsMidiFields>, kCsMidiCommands> m_cells;
    effects::MirroredValue m_selectorValue;
    bool m_forceSelectorRead = false;
    int m_controlSwitch = 0;
};
}
