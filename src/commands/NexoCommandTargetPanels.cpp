#include "commands/NexoCommandTarget.h"
#include "commands/CommandArithmetic.h"
#include "comm/wire/BlockTypeIds.h"
#include "picker/PickerWindow.h"

namespace commands
{
namespace
{
constexpr juce::uint16 kSetupBlock = 1;
constexpr juce::uint16 kControllersBlockId = 2;
}

bool NexoCommandTarget::PerformPanelCommand(int id, juce::uint16 argument)
{
    switch (id)
    {
        case 1108:
        case 1122:
        case 2401:
        case 2402:
            if (m_context.actions.editReadout && !m_context.IsDialogShown())
                m_context.actions.editReadout(id);
            return true;
        case 1218:
        case 1219:
            if (m_context.actions.stepPage)
                m_context.actions.stepPage(id == 1218);
            return true;
        case 1500: FocusGrid(); return true;
        case 2004: SelectEffect(argument); return true;
        case 2403: SelectEffect(kSetupBlock); return true;
        case 2404: SelectEffect(kControllersBlockId); return true;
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
    if (effectId == kestrel::kEffectIdPerformance && PerformPerformanceCommand(kPerformanceControlsCommand))
        return;
    if (m_context.grid != nullptr && effectId != 0)
        m_context.grid->SelectBlock(effectId);
}

void NexoCommandTarget::FocusGrid()
{
    if (m_context.grid != nullptr && !m_context.IsDialogShown())
        m_context.grid->MoveFocusToGrid();
}
}
