#pragma once
#include "blockeditor/FollowedEditor.h"

namespace device
{
class NexoDeviceManager;
}

namespace blockeditor
{
// Keeps the block editor following the device on each heartbeat: its online state, no block once the current
// preset lacks the edited one, its periodic refresh, which polls nothing while the editor is covered, and the
// header's global-block link of the block shown. Message thread only.
class EditorDeviceFollower
{
public:
    EditorDeviceFollower(FollowedEditor& editor, device::NexoDeviceManager& device);

    void Tick(bool covered);

private:
    void FollowPreset(bool covered);
    void ShowGlobalLink();

    FollowedEditor& m_editor;
    device::NexoDeviceManager& m_device;
    bool m_online = false;
};
}
