#pragma once
#include "device/undo/BatchSetterLinks.h"
#include <functional>

namespace device
{
// "Set In Multiple Presets": offers the device's presets in the picker with multiple selection and
// starts the batch operation for the chosen ones. Message thread only.
class ParamBatchSetter : public juce::ChangeListener
{
public:
    // The colour group of a preset name, or 0 when no group holds it.
    // Called on the message thread while the picker's list is filled.
    using ColourGroupOf = std::function<int(const juce::String& name)>;

    ParamBatchSetter(BatchSetterDevice* device, PresetPicker* picker, int presetDisplayOffset = 0,
                     ColourGroupOf colourGroupOf = {});
    ~ParamBatchSetter() override;

    // Sets the value to set and the channel (0 to 3, -1 for every channel), then shows the picker, or
    // first refreshes the preset names when the device model lacks some.
    void Begin(const comm::ParamSetRequest& request, juce::int32 channel);
    void run(bool refresh);
    // Message thread: the picker closed.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

    bool IsPickerOpen() const { return m_pickerOpen; }
    bool IsWaitingForNames() const { return m_waitingForNames; }

private:
    void FillNames();

    BatchSetterDevice* m_device;
    PresetPicker* m_picker;
    int m_presetDisplayOffset;
    ColourGroupOf m_colourGroupOf;
    bool m_pickerOpen = false;
    bool m_waitingForNames = false;
    juce::StringArray m_presetNames;
    comm::ParamSetRequest m_request;
    juce::int32 m_channel = -1;
};
}
