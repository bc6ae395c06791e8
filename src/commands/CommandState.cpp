/*
 * Decides, from one snapshot of the program's state, whether a command is enabled and ticked.
 * EvaluateCommandState first asks OwnCommandState for the command's own rule, then lets the global
 * states override the enabled part in a fixed order: busy device, paused, offline, dialog shown.
 * The tick passes through unchanged, so a disabled command can still show one. Nothing is stored
 * between calls, and the id arithmetic relies on how the command ids are laid out.
 */
#include "commands/CommandState.h"
#include "app/AppCommandIds.h"
#include "effects/EffectTypes.h"
#include "comm/wire/BlockTypeIds.h"
#include "commands/CommandArithmetic.h"

namespace commands
{
namespace
{

bool IsAnyOf(int id, std::initializer_list<int> ids)
{
    for (auto candidate : ids)
        if (candidate == id)
            return true;
    return false;
}

// Type 0 stands for an empty clipboard and is refused at once. Controllers content ignores
// otherwise, so it pastes without a selected cell as long as the snapshot's block is of that type
// or the editor shows Controllers.
bool PasteAllowed(int clipboardType, const CommandSnapshot& s, bool controllersInEditor, bool otherwise)
{
    if (clipboardType == 0)
        return false;
    if (clipboardType == kestrel::kBlockTypeControllers)
        return s.block.blockType == kestrel::kBlockTypeControllers || controllersInEditor;
    return otherwise;
}

// Ids that stay usable over an open dialog while the manager shows. The ranges go by id value, so
// a new id placed inside one joins this group without an edit here.
bool ManagerBrowserCommand(int id)
{
    return InRange(id, app::cmd::kShowHide, app::cmd::kAutoAudition)
           || InRange(id, app::cmd::kClearSelectedEntries, app::cmd::kClearAllEntries)
           || InRange(id, app::cmd::kScratchpad1, app::cmd::kSortInOrderAdded)
           || InRange(id, app::cmd::kShowInFolder, app::cmd::kBothLeftAndRight)
           || InRange(id, app::cmd::kScratchpad5, app::cmd::kScratchpad16);
}

// The own rule is not consulted for these ids while offline, so listing one here enables it
// outright, subject only to the available flag.
bool AllowedOffline(int id)
{
    return IsAnyOf(id, { app::cmd::kGetSysexFileInformation, app::cmd::kPreferences, app::cmd::kFullScreen,
                         app::cmd::kNormalSize, app::cmd::kSnapshotsShowFolder, app::cmd::kBlockLibraryLog,
                         app::cmd::kPresetTranslationLog, app::cmd::kTONE3000 })
           || InRange(id, app::cmd::kCheckForEditorUpdates, app::cmd::kCheckForFirmwareUpdates);
}
}

CommandState OwnCommandState(int id, const CommandSnapshot& s)
{
    const auto& block = s.block;
    const bool controllersInEditor = s.editorEffectId == kestrel::kEffectIdControllers;
    // hasBlock only tests for a nonzero effect id, so a shunt can pass it; rules meant for real
    // blocks test shunt as well.
    const bool shunt = effects::IsNamedShuntId(block.effectId);
    const bool hasBlock = block.effectId != 0;
    const bool perform = s.performancePanelShown;
    const bool cell = s.selectedCell.has_value();
    const auto& manager = s.manager;
    const bool shown = s.managerShown;

    if (InRange(id, app::cmd::kChooseScene1, app::cmd::kChooseScene8))
        return { true, s.currentScene == id - app::cmd::kChooseScene1 };
    if (InRange(id, app::cmd::kBlockChannelA, app::cmd::kBlockChannelD))
    {
        // channelCount is a count and the id offset is 0-based, hence the + 1: channel C, offset
        // 2, needs at least 3 channels. The tick also requires enabled, so a channel the block
        // lacks is not ticked.
        const bool enabled = hasBlock && block.channelCount >= id - app::cmd::kBlockChannelA + 1;
        return { enabled, enabled && block.channel == id - app::cmd::kBlockChannelA };
    }
    if (InRange(id, app::cmd::kCopyChannelAToChannelB, app::cmd::kCopyChannelFToChannelE))
    {
        // Ids inside the range that name no pair give an empty optional, and the && chain stops
        // before reading it. Both ends must exist: copying A to B, the pair 0 and 1, needs a
        // channelCount of at least 2.
        const auto channels = ChannelCopyChannels(id);
        return { channels && hasBlock && !shunt && channels->first < block.channelCount
                     && channels->second < block.channelCount,
                 false };
    }
    if (InRange(id, app::cmd::kScratchpad1, app::cmd::kScratchpad4)
        || InRange(id, app::cmd::kScratchpad5, app::cmd::kScratchpad16))
    {
        // The scratchpads lie in two id runs, so the second is shifted by 4 to continue the index:
        // kScratchpad5 gives 0 + 4 = 4. The default index of -1 ticks none.
        const int index = id <= app::cmd::kScratchpad4 ? id - app::cmd::kScratchpad1 : id - app::cmd::kScratchpad5 + 4;
        return { shown, manager.scratchpadIndex == index };
    }

    switch (id)
    {
        case app::cmd::kBlockCut: return { hasBlock && !shunt && !controllersInEditor && !perform, false };
        case app::cmd::kBlockCopy:
        case app::cmd::kResetCurrentChannel: return { (hasBlock || controllersInEditor) && !shunt && !perform, false };
        case app::cmd::kBlockPaste: return { PasteAllowed(s.blockClipboardType, s, controllersInEditor, cell), false };
        // Unlike cut, delete accepts a shunt; Controllers is excluded both as the selected block
        // and as the editor's content.
        case app::cmd::kBlockDelete:
            return { hasBlock && block.effectId != kestrel::kEffectIdControllers && !controllersInEditor && !perform,
                     false };
        case app::cmd::kDisconnectAll:
            return { cell && !perform && block.effectId != kestrel::kEffectIdControllers
                         && s.selectedCellHasConnections,
                     false };
        case app::cmd::kBypassEngage:
        case app::cmd::kBypass:
        case app::cmd::kEngage:
            return { !shunt && !perform && hasBlock && IsEffectIdOfModel16B(block.effectId, s.deviceModel), false };
        case app::cmd::kNextChannel: return { hasBlock && block.channelCount >= 2, false };
        case app::cmd::kInsertShunt: return { cell && block.effectId != kestrel::kEffectIdControllers, false };
        // cell is tested first because reading an empty optional is undefined. Rows run 0 to 5 and
        // columns 0 to 13, and a move off the grid's edge is disabled.
        case app::cmd::kMoveEntireRowUp: return { cell && !perform && s.selectedCell->row != 0, false };
        case app::cmd::kMoveEntireRowDown: return { cell && !perform && s.selectedCell->row != 5, false };
        case app::cmd::kMoveEntireColumnLeft: return { cell && !perform && s.selectedCell->column != 0, false };
        case app::cmd::kMoveEntireColumnRight: return { cell && !perform && s.selectedCell->column != 13, false };
        case app::cmd::kPauseCommunications: return { true, s.paused };
        case app::cmd::kSave: return { !shunt && (controllersInEditor || perform || hasBlock), false };
        case app::cmd::kBlocksLibrarySaveAs:
        case app::cmd::kBlocksLibraryRename:
        case app::cmd::kBlocksLibraryDelete: return { s.editorHasLibraryBlock, false };
        case app::cmd::kClearSnapshotList: return { s.snapshotCount > 0, false };
        case app::cmd::kInsertBlock:
        case app::cmd::kInsertLibraryBlock:
        case app::cmd::kSelectEffect: return { cell, false };
        case app::cmd::kBlockChannelE:
        case app::cmd::kSetToE: return { hasBlock && block.channelCount >= 5, false };
        case app::cmd::kBlockChannelF:
        case app::cmd::kSetToF: return { hasBlock && block.channelCount >= 6, false };
        // Scene indices are 0-based, so 7 is the eighth and last scene, with none after it to copy
        // to.
        case app::cmd::kCopyCurrentSceneToEND: return { s.currentScene != 7, false };
        // A copied channel only fits a block of the same type; an empty clipboard is refused even
        // when blockType is also 0.
        case app::cmd::kPasteClipboardToCurrentChannel:
            return { PasteAllowed(s.channelClipboardType, s, controllersInEditor,
                                  s.channelClipboardType == block.blockType),
                     false };
        case app::cmd::kCopyCurrentChannelToAllChannels: return { hasBlock && !shunt, false };
        case app::cmd::kUndo: return { s.canUndo, false };
        case app::cmd::kRedo: return { s.canRedo, false };
        case app::cmd::kSoftResetAmpChannel:
            return { cell && s.editorBlockType == kestrel::kBlockTypeAmplifier, false };
        case app::cmd::kShowHide:
        case app::cmd::kOpenFolder:
        case app::cmd::kOpen:
        case app::cmd::kAll:
        case app::cmd::kSelectNone:
        case app::cmd::kInverse:
        case app::cmd::kClearFavorites:
        case app::cmd::kClearAllEntries: return { shown, false };
        case app::cmd::kBrowserSaveAs: return { shown && manager.browserItemCount > 0, false };
        case app::cmd::kMarkSelectedAsFavorites:
        case app::cmd::kUnmarkSelectedAsFavorites:
        case app::cmd::kToggleMarkUnmarkFavorites:
        case app::cmd::kClearSelectedEntries: return { shown && manager.selectedBrowserItems > 0, false };
        case app::cmd::kShowInFolder: return { shown && manager.selectedBrowserItems == 1, false };
        case app::cmd::kShowOnlyFavorites: return { shown, manager.showsOnlyFavorites };
        case app::cmd::kAutoAudition: return { shown && manager.autoAuditionEnabled, manager.autoAudition };
        case app::cmd::kSortAlphabetically: return { shown, manager.sortOrder == 1 && manager.sortStillValid };
        case app::cmd::kSortInOrderAdded: return { shown, manager.sortOrder == 2 && manager.sortStillValid };
        case app::cmd::kSortByDate: return { shown, manager.sortOrder == 3 && manager.sortStillValid };
        case app::cmd::kSortByFileName: return { shown, manager.sortOrder == 4 && manager.sortStillValid };
        case app::cmd::kIRProcessingModeNone:
        case app::cmd::kAutoTrim:
        // The mode is compared with the distance from kShowInFolder, so the id directly after it
        // matches mode 1. Reordering these ids changes which entry gets the tick.
        case app::cmd::kMinPhase: return { shown, s.irProcessingMode == id - app::cmd::kShowInFolder };
        case app::cmd::kNormal:
        case app::cmd::kVelvet: return { shown, s.irOutputFormat == id - app::cmd::kMinPhase };
        case app::cmd::kLeftOnly:
        case app::cmd::kRightOnly:
        case app::cmd::kBothLeftAndRight: return { shown, s.wavImportFormat == id - app::cmd::kSortByFileName };
        default: break;
    }
    if (InRange(id, app::cmd::kSwapCurrentSceneWithScene1, app::cmd::kSwapCurrentSceneWithScene8))
        return { s.currentScene != id - app::cmd::kSwapCurrentSceneWithScene1, false };
    if (InRange(id, app::cmd::kCopyCurrentSceneToScene1, app::cmd::kCopyCurrentSceneToScene8))
        return { s.currentScene != id - app::cmd::kCopyCurrentSceneToScene1, false };
    if (InRange(id, app::cmd::kSetToA, app::cmd::kSetToD))
        return { hasBlock && block.channelCount >= id - app::cmd::kCopyCurrentSceneToEND, false };
    // Ids without a rule, unknown ones included, come out enabled and unticked; only the global
    // rules and the available flag can hold them back.
    return { true, false };
}

// The first state that applies decides. Busy leaves only the pause command, and paused also keeps
// the two window-size commands, so communications can be resumed. With a dialog open, manager
// commands also need the manager to show, and a command outside the ids and ranges named there
// stays inactive even if its own rule enables it.
CommandState EvaluateCommandState(int id, const CommandSnapshot& s, bool available)
{
    const auto own = OwnCommandState(id, s);
    bool active = false;
    if (!s.deviceIdle)
        active = id == app::cmd::kPauseCommunications && own.active;
    else if (s.paused)
        active = IsAnyOf(id, { app::cmd::kFullScreen, app::cmd::kNormalSize, app::cmd::kPauseCommunications });
    else if (!s.connected)
        active = AllowedOffline(id);
    else if (!s.dialogShown)
        active = own.active;
    else if (ManagerBrowserCommand(id))
        active = s.managerShown && own.active;
    else if (InRange(id, app::cmd::kAddPerformanceControlsPerPresetTopA, app::cmd::kAddPerformanceControlsGlobalBottomE)
             || id == app::cmd::kUndo || id == app::cmd::kRedo)
        active = own.active;
    else
        active = IsAnyOf(id, { app::cmd::kManageLumenCabs, app::cmd::kTONE3000, app::cmd::kPresetAndScenesList,
                               app::cmd::kManageNAM, app::cmd::kPreferences, app::cmd::kFullScreen,
                               app::cmd::kNormalSize, app::cmd::kPauseCommunications })
                 || InRange(id, app::cmd::kTuner, app::cmd::kFactoryCabsList);
    return { active && available, own.ticked };
}
}
