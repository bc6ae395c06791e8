#pragma once
#include "blockeditor/EffectEditorContent.h"

namespace blockeditor
{
// The Kestrel's block editor: selects blocks of the Kestrel's current preset.
class KvEffectEditorContent : public EffectEditorContent
{
public:
    using EffectEditorContent::EffectEditorContent;

    void SelectBlock(juce::uint16 effectId, bool requestValues) override;
};

// The first block of the current preset's grid in column order (top to bottom, left to right); 0 when none.
juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device);
}
