#pragma once
#include "device/NamDevice.h"
#include "naminstall/NamCheckThread.h"
#include "naminstall/NamInstallerSeams.h"
#include <functional>
#include <memory>
#include <vector>

namespace LUM_NAM
{
struct NamInstallJob
{
    std::unique_ptr<NAM_MODEL> model;
    juce::uint16 slot = 0;
};

// Puts model files onto the device: checks them on a worker thread, lets the user choose slots, writes
// them one by one and reports. Message thread only, driven by its 100 ms timer and the picker's changes.
class NamModelInstaller : public juce::ChangeListener, private juce::Timer
{
public:
    enum State
    {
        Idle = 0,
        Checking = 1,
        WaitingForDevice = 2,
        Choosing = 3,
        Writing = 4,
        Transferring = 5,
        Closing = 6
    };

    // completion is called on the message thread once an audition model is in the scratch pad.
    NamModelInstaller(NamDevice* device, NamSlotPicker* picker, NamInstallerUi& ui, std::function<void()> completion);
    ~NamModelInstaller() override;

    // Starts an install into chosen slots, or an audition of one model in the scratch pad. False (nothing
    // started) when the device cannot take it; the caller words that refusal.
    bool Start(const juce::StringArray& names, std::vector<juce::MemoryBlock> data, bool audition);

    void StopWorker();
    void InstallModels();
    void SelectSlots();
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void WriteModels();
    void timerCallback() override;
    void Finish();

    int GetState() const { return m_state; }
    bool IsTicking() const { return isTimerRunning(); }

private:
    bool WriteCurrentJob();
    // Tells the player what an install stopped at the current job left in each slot.
    void ReportCutShort();
    void SwitchTransferSettingOff();
    void ShowProgress(const juce::String& text);
    juce::String DisplayName(size_t jobIndex) const;

    std::function<void()> m_completion;
    NamDevice* m_device;
    NamSlotPicker* m_picker;
    NamInstallerUi& m_ui;
    int m_state = Idle;
    std::vector<std::unique_ptr<NAM_MODEL>> m_validModels;
    std::vector<NamInstallJob> m_jobs;
    size_t m_jobIndex = 0;
    int m_successes = 0;
    bool m_panelShown = false;
    std::unique_ptr<NamCheckThread> m_checkThread;
    int m_lastReportedIndex = -1;
    bool m_pickerOpen = false;
    bool m_scratchPad = false;
    bool m_transferSettingOn = false;
};
}
