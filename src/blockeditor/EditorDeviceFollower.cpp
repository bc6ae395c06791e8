#include "blockeditor/EditorDeviceFollower.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "device/NexoDeviceManager.h"

namespace blockeditor
{
EditorDeviceFollower::EditorDeviceFollower(EffectEditorContent& editor, device::NexoDeviceManager& device)
    : m_editor(editor), m_device(device)
{
}

void EditorDeviceFollower::Tick()
{
    const bool online = m_device.IsDeviceOnline() && m_device.IsPresetValid()
                        && !m_device.IsOperationRunning(device::OP_INITIALIZATION);
    if (online != m_online)
    {
        m_online = online;
        m_editor.SetOnline(online);
        m_editor.SetPanelEnabled(online);
    }
    if (!online)
        return;
    juce::Array<device::GridCell> cells;
    m_device.GetGridCells(cells);
    const auto edited = m_editor.GetEffectId();
    const bool inGrid =
        std::any_of(cells.begin(), cells.end(), [edited](const auto& c) { return c.effectId == edited; });
    if (edited == 0 || !inGrid)
        if (const auto first = FirstBlockOfPreset(m_device); first != 0)
            m_editor.SelectBlock(first, true);
    m_editor.RefreshFromDevice();
}
}
