#pragma once
#include "onlineui/exchange/TulvarChange.h"

namespace device
{
class KvDeviceManager;
}

namespace onlineui::exchange
{
// The exchange dialog on the Kestrel: a preset audition is pasted into the edit buffer, a cab audition
// uploaded into the chosen scratchpad. The controls come back when the device reports the transfer's end
// (or that every operation stopped). Message thread only.
class KvTulvarChangeDlg : public TulvarChange, private juce::ChangeListener, private juce::Timer
{
public:
    // device may be null: then nothing is sent. promptWhenEdited says whether an edited preset is asked about
    // before an audition replaces it.
    KvTulvarChangeDlg(const ExchangeLinks& links, device::KvDeviceManager* device,
                      std::function<bool()> promptWhenEdited);
    ~KvTulvarChangeDlg() override;

    void OnCommand(int modelId, int scratchpads) override;
    void ResetSearchState() override;
    // Stops listening to the device while hidden.
    void Hidden();

protected:
    bool SendPresetToDevice(const juce::MemoryBlock& data, bool audition) override;
    bool SendCabToDevice(const juce::MemoryBlock& data, bool audition, int target) override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // With the trace on: announces the current preset's name, as the control bar shows it, when it changes.
    void timerCallback() override;

    device::KvDeviceManager* m_device;
    std::function<bool()> m_promptWhenEdited;
    bool m_listening = false;
    bool m_presetPending = false;
    bool m_cabPending = false;
    juce::String m_lastPresetName;
};
}
