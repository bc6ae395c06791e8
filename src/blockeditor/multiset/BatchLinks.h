#pragma once
#include "app/UiPrompts.h"
#include "device/undo/BatchSetterLinks.h"

class PickerWindow;
namespace device
{
class NexoDeviceManager;
}

namespace blockeditor::multiset
{
// The batch setter's preset picker: the shared PickerWindow in multiple selection, without the Manage and
// Refresh buttons. Its own change message follows each of the window's. Message thread only.
class PickerPresetRoute final : public device::PresetPicker, private juce::ChangeListener
{
public:
    explicit PickerPresetRoute(PickerWindow& window) : m_window(window) {}
    ~PickerPresetRoute() override;

    void Show(juce::ChangeListener* listener, const std::vector<device::PresetPickerItem>& items, int current,
              const juce::String& text) override;
    void SetMultipleSelection(bool multiple) override;
    void Close() override;
    int GetState() const override;
    juce::Array<int> GetSelectedItems() const override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    PickerWindow& m_window;
    bool m_showing = false;
};

// The device model as the batch setter uses it. When a batch set it started has ended, each preset the
// device could not update is reported.
class DeviceBatchLink final : public device::BatchSetterDevice, private juce::ChangeListener
{
public:
    DeviceBatchLink(device::NexoDeviceManager& device, app::UiPrompts& prompts, int presetDisplayOffset);
    ~DeviceBatchLink() override;

    juce::ChangeBroadcaster& Changes() override;
    juce::StringArray GetPresetNames() const override;
    int GetPresetCount() const override;
    bool GetCurrentPresetNumber(juce::uint32& preset) const override;
    juce::uint32 GetOperationStatus() const override;
    bool IsVersionKnown() const override;
    bool IsPresetNameRefreshRunning() const override;
    void StartPresetNameRefresh() override;
    bool IsBatchRunning() const override;
    void StartBatch(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                    const comm::ParamSetRequest& request) override;
    // A batch set it started has not been seen to end yet.
    bool IsAwaitingBatchEnd() const { return m_batchStarted; }

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    device::NexoDeviceManager& m_device;
    app::UiPrompts& m_prompts;
    int m_presetDisplayOffset;
    bool m_batchStarted = false;
};

// The report of presets a batch set could not update; empty when every preset was updated.
juce::String BatchFailureText(const juce::Array<juce::uint32>& failed, int presetDisplayOffset);
}
