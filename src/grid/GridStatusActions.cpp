/*
 * Maps the status codes of device and file operations to what the grid must do about them. It is a
 * pure lookup that keeps no state, so the caller carries out the action. Each operation listed has
 * both a begin code that disables the grid and an end code that enables it again; a code added on
 * one side only would leave the grid locked or let it be edited during the operation.
 */
#include "grid/GridStatusActions.h"
#include "app/OperationStatusCodes.h"

namespace grid
{
GridStatusAction GridStatusActionFor(juce::uint32 status)
{
    switch (status)
    {
        case app::kStatusQueryDeviceVersionBegin:
        case app::kStatusInitializationBegin:
        case app::kStatusLibraryLoadBegin:
        case app::kStatusRefreshCabNamesBegin:
        case app::kStatusChangePresetBegin:
        case app::kStatusRevertPresetBegin:
        case app::kStatusClearPresetBegin:
        case app::kStatusSetPresetNameBegin:
        case app::kStatusSavePresetBegin:
        case app::kStatusFileSnapshotBegin:
        case app::kStatusFileExportSysexBegin:
        case app::kStatusGetPresetDataBegin:
        case app::kStatusFileExportTemplatesBegin:
        case app::kStatusPastePresetBegin:
        case app::kStatusImportPresetBundleBegin:
        case app::kStatusExportPresetBundleBegin:
        case app::kStatusChangeSceneBegin:
        case app::kStatusSwapScenesBegin:
        case app::kStatusDeleteBlockBegin:
        case app::kStatusInsertBlockBegin:
        case app::kStatusSetChannelBegin:
        case app::kStatusMoveBlockBegin:
        case app::kStatusResetBlockBegin:
        // The codes above need no more than a locked grid: selection and cables stay as they are.
        case app::kStatusBlockPasteBegin: return GridStatusAction::Disable;
        case app::kStatusQueryDeviceVersionEnd:
        case app::kStatusInitializationEnd:
        case app::kStatusLibraryLoadEnd:
        case app::kStatusQueryAllParamDefinitionsEnd:
        case app::kStatusRefreshCabNamesEnd:
        case app::kStatusChangePresetEnd:
        case app::kStatusRevertPresetEnd:
        case app::kStatusClearPresetEnd:
        case app::kStatusSetPresetNameEnd:
        case app::kStatusSavePresetEnd:
        case app::kStatusFileSnapshotEnd:
        case app::kStatusFileExportSysexEnd:
        case app::kStatusGetPresetDataEnd:
        case app::kStatusFileExportTemplatesEnd:
        case app::kStatusPastePresetEnd:
        case app::kStatusImportPresetBundleEnd:
        case app::kStatusExportPresetBundleEnd:
        case app::kStatusChangeSceneEnd:
        case app::kStatusSwapScenesEnd:
        case app::kStatusDeleteBlockEnd:
        case app::kStatusSetChannelEnd:
        case app::kStatusResetBlockEnd:
        // The parameter definitions end here too, although their begin code has an action of its
        // own: the selection was already cleared then.
        case app::kStatusBlockPasteEnd: return GridStatusAction::Enable;
        case app::kStatusQueryAllParamDefinitionsBegin: return GridStatusAction::ClearAndDisable;
        case app::kStatusInsertBlockEnd: return GridStatusAction::EnableAndReportInsert;
        case app::kStatusMoveBlockEnd:
        // Moves and cable edits share this ending, but only the cable edit remembers the selection
        // at its start; a move begins with a plain Disable.
        case app::kStatusBlockConnectEnd: return GridStatusAction::ClearAndEnable;
        case app::kStatusBlockConnectBegin: return GridStatusAction::DisableAndRememberSelection;
        // Codes that do not concern the grid end here and leave its enabled state untouched.
        default: return GridStatusAction::None;
    }
}
}
