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
    // Leaves the editor without a block once the current preset lacks the edited one; false while the grid is
    // unknown.
    bool CheckBlockInPreset(juce::uint16 edited);
    void ShowGlobalLink();

    FollowedEditor& m_editor;
    device::NexoDeviceManager& m_device;
    bool m_online = false;
    // The preset's state and the block last checked against each other: the check waits for a change of either.
    bool m_blockChecked = false;
    juce::uint32 m_checkedRevision = 0;
    juce::uint16 m_checkedBlock = 0;
};
}
