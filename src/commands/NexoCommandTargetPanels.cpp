/*
 * Turns panel and block commands into calls on optional context callbacks, the grid or the scene
 * helper. PerformPanelCommand maps ids onto small methods, several of them through SelectEffect,
 * which sends blocks with an editor of their own to it and hands the rest to the grid. A callback
 * that is not set is skipped.
 */
#include "commands/NexoCommandTarget.h"
#include "app/AppCommandIds.h"
#include "commands/CommandArithmetic.h"
#include "comm/wire/BlockTypeIds.h"
#include "picker/PickerWindow.h"

namespace commands
{
namespace
{
constexpr juce::uint16 kSetupBlock = 1;
constexpr juce::uint16 kControllersBlockId = kestrel::kEffectIdControllers;
}

bool NexoCommandTarget::PerformPanelCommand(int id, juce::uint16 argument)
{
    switch (id)
    {
        case app::cmd::kRenamePreset:
        case app::cmd::kClickToChangePreset:
        case app::cmd::kRenameScene:
        case app::cmd::kClickToChangeScene:
            // While a dialog is shown the edit is dropped, but the command still returns true and
            // so counts as handled.
            if (m_context.actions.editReadout && !m_context.IsDialogShown())
                m_context.actions.editReadout(id);
            return true;
        case app::cmd::kNextPage:
        case app::cmd::kPreviousPage:
            // Both ids share one callback: true steps forward, false steps back.
            if (m_context.actions.stepPage)
                m_context.actions.stepPage(id == app::cmd::kNextPage);
            return true;
        case app::cmd::kMoveFocusToGrid: FocusGrid(); return true;
        case app::cmd::kSelectEffect: SelectEffect(argument); return true;
        case app::cmd::kSetup: SelectEffect(kSetupBlock); return true;
        case app::cmd::kControllers: SelectEffect(kControllersBlockId); return true;
        case kSongsAndSetlistsCommand: ShowSongsAndSetlists(); return true;
        case kSceneManagerCommand: m_scenes.ToggleSceneManager(); return true;
        case kFcEditCommand: ToggleFcSwitchEditor(); return true;
        case kFcPerPresetCommand: TogglePPSwitchEditor(); return true;
        default: return false;
    }
}

// Setup and Controllers have no grid cell and open in the block editor; any other block is selected in the
// grid, which shows it in the editor.
void NexoCommandTarget::SelectEffect(juce::uint16 effectId)
{
    // This id and the per-preset one below return even when their callback is not set, so neither
    // reaches the grid.
    if (effectId == kestrel::kEffectIdFootController)
    {
        if (m_context.actions.showFcSwitchEditor)
            m_context.actions.showFcSwitchEditor();
        return;
    }
    if (effectId == kestrel::kEffectIdPresetFc)
    {
        if (m_context.actions.showPPSwitchEditor)
            m_context.actions.showPPSwitchEditor();
        return;
    }
    if (effectId == kSetupBlock || effectId == kControllersBlockId)
    {
        if (m_context.actions.showFixedBlock)
            m_context.actions.showFixedBlock(effectId);
        return;
    }
    // Without a panel callback PerformPerformanceCommand returns false and the block goes on to
    // the grid like an ordinary one.
    if (effectId == kestrel::kEffectIdPerformance && PerformPerformanceCommand(kPerformanceControlsCommand))
        return;
    // Effect id 0 selects nothing.
    if (m_context.grid != nullptr && effectId != 0)
        m_context.grid->SelectBlock(effectId);
}

void NexoCommandTarget::FocusGrid()
{
    if (m_context.grid != nullptr && !m_context.IsDialogShown())
        m_context.grid->MoveFocusToGrid();
}
}
