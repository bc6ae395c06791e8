#pragma once
#include "blockeditor/EffectEditorContent.h"

namespace blockeditor
{
// Keeps the block editor following the device: its online state, the current preset's first block while no
// block of the preset is selected, and its periodic refresh every 33 ms. Message thread only.
class EditorRefreshTimer : private juce::Timer
{
public:
    static constexpr int kIntervalMs = 33;

    EditorRefreshTimer(EffectEditorContent& editor, device::NexoDeviceManager& device);
    ~EditorRefreshTimer() override;

    // One tick, as the timer runs it.
    void Tick();

private:
    void timerCallback() override { Tick(); }

    EffectEditorContent& m_editor;
    device::NexoDeviceManager& m_device;
    bool m_online = false;
};
}
