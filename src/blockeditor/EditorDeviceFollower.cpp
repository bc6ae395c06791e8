#include "blockeditor/EditorDeviceFollower.h"
#include "blockeditor/KvEffectEditorContent.h"
#include "device/NexoDeviceManager.h"

namespace blockeditor
{
namespace
{
constexpr juce::uint16 kSetupBlockId = 1;
constexpr juce::uint16 kControllersBlockId = 2;
}

EditorDeviceFollower::EditorDeviceFollower(EffectEditorContent& editor, device::NexoDeviceManager& device)
    : m_editor(editor), m_device(device)
{
}

void EditorDeviceFollower::Tick(bool covered)
{
    const bool online = m_device.IsDeviceOnline() && m_device.CurrentPreset().IsValid()
                        && !m_device.Operations().IsRunning(device::OP_INITIALIZATION);
    if (online != m_online)
    {
        m_online = online;
        m_editor.SetOnline(online);
        m_editor.SetPanelEnabled(online);
    }
    if (!online)
        return;
    juce::Array<device::GridCell> cells;
    // The preset state can be forgotten since the check above (a preset being read again): the editor keeps its
    // block until the grid is known.
    if (!m_device.CurrentPreset().GetGridCells(cells))
    {
        m_editor.RefreshFromDevice(covered);
        return;
    }
    const auto edited = m_editor.GetEffectId();
    // Setup and Controllers have no grid cell: the editor keeps them until another block is chosen.
    const bool fixedBlock = edited == kSetupBlockId || edited == kControllersBlockId;
    const bool inGrid =
        std::any_of(cells.begin(), cells.end(), [edited](const auto& c) { return c.effectId == edited; });
    // A preset without the edited block leaves the editor without a block: it shows the preset's header.
    if (edited != 0 && !inGrid && !fixedBlock)
        m_editor.SelectBlock(0, false);
    m_editor.RefreshFromDevice(covered);
}
}
