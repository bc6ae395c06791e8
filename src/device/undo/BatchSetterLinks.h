#pragma once
#include "comm/engine/ParamSetRequest.h"
#include <juce_events/juce_events.h>
#include <vector>

namespace device
{
// One row of the preset picker.
struct PresetPickerItem
{
    // Characters a preset name may hold when it is edited in the picker.
    static constexpr const char* kNameCharacters = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                   "~!@#$%^&*()_+-=`{}|[]\\\";:<>?./',";
    static constexpr int kNameLength = 31;

    int index = 0;
    juce::String label;
    juce::String name;
    juce::uint8 nameFlags[2] { 1, 1 };
    bool coloured = false;
    int colourGroup = 0;
};

// The shared preset picker, as the batch setter uses it. It broadcasts a change when its state changes.
class PresetPicker : public juce::ChangeBroadcaster
{
public:
    enum State
    {
        Showing = 0,
        Cancelled = 1,
        Accepted = 2
    };

    // The listener hears the picker's change messages on the message thread.
    virtual void Show(juce::ChangeListener* listener, const std::vector<PresetPickerItem>& items, int current,
                      const juce::String& text) = 0;
    virtual void SetMultipleSelection(bool multiple) = 0;
    virtual void Close() = 0;
    virtual int GetState() const = 0;
    virtual juce::Array<int> GetSelectedItems() const = 0;
};

// What the batch setter needs of the device model.
class BatchSetterDevice
{
public:
    static constexpr juce::uint32 kPresetNamesRefreshedStatus = 20;

    virtual ~BatchSetterDevice() = default;
    virtual juce::ChangeBroadcaster& Changes() = 0;
    // One name per preset, the current preset's as it is being edited.
    virtual juce::StringArray GetPresetNames() const = 0;
    virtual int GetPresetCount() const = 0;
    virtual bool GetCurrentPresetNumber(juce::uint32& preset) const = 0;
    virtual juce::uint32 GetOperationStatus() const = 0;
    virtual bool IsVersionKnown() const = 0;
    virtual bool IsPresetNameRefreshRunning() const = 0;
    virtual void StartPresetNameRefresh() = 0;
    virtual bool IsBatchRunning() const = 0;
    // Starts "Batch set a block's parameter" for the presets; channel -1 sets every channel of the block.
    virtual void StartBatch(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                            const comm::ParamSetRequest& request) = 0;
};
}
