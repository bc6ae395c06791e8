#pragma once
#include "blockeditor/EffectEditorContent.h"

namespace blockeditor
{
// Keeps the block editor following the device on each heartbeat: its online state, no block once the current
// preset lacks the edited one, and its periodic refresh, which polls nothing while the editor is covered.
// Message thread only.
class EditorDeviceFollower
{
public:
    EditorDeviceFollower(EffectEditorContent& editor, device::NexoDeviceManager& device);

    void Tick(bool covered);

private:
    EffectEditorContent& m_editor;
    device::NexoDeviceManager& m_device;
    bool m_online = false;
};
}
