#pragma once
#include "onlineui/exchange/TulvarChange.h"
#include "paramctrl/records/CabPickerBadges.h"

class PickerWindow;
namespace device
{
class KvDeviceManager;
}

namespace onlineui::exchange
{
// The exchange dialog on the Kestrel: a preset audition is pasted into the edit buffer, a cab audition
// uploaded into the chosen scratchpad. Saved to the device, a preset goes to the preset location and a cab to
// the user-cab slot the player picks in the location picker. One transfer runs at a time: the controls come
// back when the device reports its end (or that every operation stopped). Message thread only.
class KvTulvarChangeDlg : public TulvarChange, private juce::ChangeListener, private juce::Timer
{
public:
    // device may be null: then nothing is sent. promptWhenEdited says whether an edited preset is asked about
    // before an audition replaces it. The location picker is built from links.skin.
    KvTulvarChangeDlg(const ExchangeLinks& links, device::KvDeviceManager* device,
                      std::function<bool()> promptWhenEdited);
    ~KvTulvarChangeDlg() override;

    void OnCommand(int modelId, int scratchpads) override;
    void ResetSearchState() override;
    // Stops listening to the device while hidden; an open location picker is closed, storing nothing.
    void Hidden();

    // The location picker; null without a skin.
    PickerWindow* GetLocationPicker() const { return m_locationPicker.get(); }
    // A transfer this dialog started has not ended yet.
    bool IsTransferPending() const { return m_presetPending || m_cabPending; }

protected:
    bool SendPresetToDevice(const juce::MemoryBlock& data, bool audition) override;
    bool SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target) override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void OnDeviceChange();
    void OnPickerChoice();
    // The location picker (KvTulvarChangeDlgPicker.cpp).
    void BuildLocationPicker(const ExchangeLinks& links);
    void ShowPresetLocations();
    void ShowCabLocations();
    // Shows the items (and deletes them; the picker keeps copies).
    void ShowLocations(juce::Array<SLC_ITEM*> items, juce::Array<PICKER_BANK> banks, int current, bool quickJump);
    void StorePreset(int index);
    void StoreCab(int bank, int slot);
    // With the trace on: announces the current preset's name, as the control bar shows it, when it changes.
    void timerCallback() override;

    device::KvDeviceManager* m_device;
    std::function<bool()> m_promptWhenEdited;
    int m_firstPresetNumber = 0;
    std::unique_ptr<PickerWindow> m_locationPicker;
    paramctrl::CabPickerSettings m_cabIcons;
    bool m_hasCabIcons = false;
    ItemKind m_pickingFor = ItemKind::preset;
    juce::MemoryBlock m_presetData, m_cabData;
    bool m_listening = false;
    bool m_presetPending = false;
    bool m_cabPending = false;
    // The preset location a save writes to; -1 for an audition.
    int m_storingPreset = -1;
    bool m_storingCab = false;
    juce::String m_lastPresetName;
};
}
