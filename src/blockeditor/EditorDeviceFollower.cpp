#include "blockeditor/EditorDeviceFollower.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "blockeditor/requests/EditorIndicators.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/NexoDeviceManager.h"

namespace blockeditor
{
EditorDeviceFollower::EditorDeviceFollower(FollowedEditor& editor, device::NexoDeviceManager& device)
    : m_editor(editor), m_device(device)
{
}

void EditorDeviceFollower::Tick(bool covered)
{
    FollowPreset(covered);
    ShowGlobalLink();
}

void EditorDeviceFollower::FollowPreset(bool covered)
{
    const bool online = m_device.IsDeviceOnline() && m_device.CurrentPreset().IsValid()
                        && !m_device.Operations().IsRunning(device::OP_INITIALIZATION);
    if (online != m_online)
    {
        m_online = online;
        m_blockChecked = false;
        m_editor.SetOnline(online);
        m_editor.SetPanelEnabled(online);
    }
    if (!online)
        return;
    const auto edited = m_editor.GetEffectId();
    const auto revision = m_device.CurrentPreset().Revision();
    if (!m_blockChecked || revision != m_checkedRevision || edited != m_checkedBlock)
    {
        m_blockChecked = CheckBlockInPreset(edited);
        m_checkedRevision = revision;
        m_checkedBlock = m_editor.GetEffectId();
    }
    m_editor.RefreshFromDevice(covered);
}

bool EditorDeviceFollower::CheckBlockInPreset(juce::uint16 edited)
{
    juce::Array<device::GridCell> cells;
    // The preset state can be forgotten since the online check (a preset being read again): the editor keeps its
    // block until the grid is known.
    if (!m_device.CurrentPreset().GetGridCells(cells))
        return false;
    // Setup and Controllers have no grid cell: the editor keeps them until another block is chosen.
    const bool fixedBlock = edited == kestrel::kEffectIdGlobal || edited == kestrel::kEffectIdControllers;
    const bool inGrid =
        std::any_of(cells.begin(), cells.end(), [edited](const auto& c) { return c.effectId == edited; });
    // A preset without the edited block leaves the editor without a block: it shows the preset's header.
    if (edited != 0 && !inGrid && !fixedBlock)
        m_editor.SelectBlock(0, false);
    return true;
}

// The header's global-block control shows whether the block shown follows a global block, also offline.
void EditorDeviceFollower::ShowGlobalLink()
{
    device::BlockStateRecord state;
    const auto id = m_editor.GetEffectId();
    const int number =
        m_device.CurrentPreset().GetBlockState(id, state) && state.EffectId() == id ? state.GlobalLink() : -1;
    const auto link = requests::LinkIndicatorFor(id, number);
    m_editor.GetHeader()->ShowGlobalLink(link.visible, number, link.text, link.on);
}
}
