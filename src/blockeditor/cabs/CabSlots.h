#pragma once
#include "blockeditor/cabs/CabPickerBanks.h"
#include "app/AppCommandIds.h"
#include "comm/engine/ParamSetRequest.h"
#include "controls/ParamBinding.h"

class PickerWindow;
namespace device
{
class KvDeviceManager;
}
namespace effects
{
class EffectManager;
}

namespace blockeditor
{
class CabSlotsEditor;
}

namespace blockeditor::cabs
{
// The cab locations of the Cabinet, IR Player and Tone Match blocks in the block editor: slot names,
// captions, mute and solo dimming, and the cab picker that chooses a slot's cab. Message thread only.
class CabSlots : public juce::ChangeListener
{
public:
    // icons may be null: the picker then lists cabs without resolution marks.
    CabSlots(CabSlotsEditor& editor, device::KvDeviceManager* device, effects::EffectManager* effects,
             const paramctrl::CabPickerSettings* icons);
    ~CabSlots() override;

    // The shared picker (not owned); null leaves the cab pickers closed.
    void SetPicker(PickerWindow* picker);

    // A value reply shown by control (may be null) for the edited block.
    void OnValue(LUMEffectParam* control, const comm::ParamValueEntry& entry);
    // The Cabinet block's pickers, mute and solo buttons.
    void HandleCabinetControl(LUMEffectParam* control);
    // Opens the cab picker for a picker parameter of the edited block.
    void ShowCabPicker(juce::uint16 paramId);
    // Closes an open cab picker; with keepState its pin and search text come back at the next opening.
    void ClosePicker(bool keepState);
    // Closes an open cab picker and opens it again for the same parameter, with the device's current names.
    void ReopenPicker(bool keepState);
    bool IsPickerOpen() const { return m_pickerParam != kNoPickerParam; }
    // The parameter the open cab picker serves; kNoPickerParam when none.
    juce::uint16 PickerParam() const { return m_pickerParam; }
    // The location number of the edited block's cab in the picker's slot: bank x 1024 + number.
    juce::uint32 CurrentPickerNumber() const;

    const juce::Array<SLC_ITEM*>& GetItems() const { return m_items; }
    const juce::Array<PICKER_BANK>& GetBanks() const { return m_banks; }

    // The picker's results: cancelled closes it, accepted sets the slot's cab, refresh reads the device's cab
    // names again, manage opens the cab manager.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    void OnCabinetValue(LUMEffectParam* control, const comm::ParamValueEntry& entry);
    void OnIrPlayerValue(const comm::ParamValueEntry& entry);
    void OnToneMatchValue(LUMEffectParam* control, const comm::ParamValueEntry& entry);
    // Draws the four slots' controls as their mute states say, slot's state being the replied mute.
    void DimSlots(int slot, int mute);
    void SetLabelLocation(juce::uint16 labelParam, int bank, int number);
    int ChannelValueOf(juce::uint16 paramId) const;
    void Send(juce::uint16 paramId, float value);

    CabSlotsEditor& m_editor;
    device::KvDeviceManager* m_device;
    effects::EffectManager* m_effects;
    const paramctrl::CabPickerSettings* m_icons;
    PickerWindow* m_picker = nullptr;

    juce::uint16 m_pickerParam = kNoPickerParam;
    juce::uint16 m_pickerEffectId = 0;
    CabPickerContext m_pickerContext;
    bool m_pickerPinned = false;
    juce::String m_pickerSearchText;
    juce::Array<SLC_ITEM*> m_items;
    juce::Array<PICKER_BANK> m_banks;

    int m_toneMatchBank = 0;
    int m_toneMatchSlot = 0;
    // The cab name last shown as the export name; any other text there was typed by the user.
    juce::String m_toneMatchShownName;
};

constexpr juce::uint32 kManageCabsCommand = app::cmd::kManageCabs;
}
