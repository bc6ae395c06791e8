#pragma once
#include "blockeditor/EffectEditorContent.h"

namespace blockeditor
{
// The Kestrel's block editor: selects blocks of the Kestrel's current preset.
class KvEffectEditorContent : public EffectEditorContent, public paramctrl::NamModelDropdown::Listener
{
public:
    using EffectEditorContent::EffectEditorContent;

    void SelectBlock(juce::uint16 effectId, bool requestValues) override;

    // NAM model drop-downs of the page: a chosen model is sent to the device.
    void ControlCreated(LUMEffectParam* control) override;
    void NamModelChosen(paramctrl::NamModelDropdown* dropDown) override;
};

// The first block of the current preset's grid in column order (top to bottom, left to right); 0 when none.
juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device);
}
