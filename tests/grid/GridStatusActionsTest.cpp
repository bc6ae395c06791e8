#include "app/OperationStatusCodes.h"
#include "grid/GridStatusActions.h"
#include <gtest/gtest.h>

// The grid waits out whatever rewrites the preset under it and comes back at the end; operations that leave
// the cells alone (names, bypass, tempo, copies) pass it by.
TEST(GridStatusActions, OperationsThatRewriteTheCellsHoldTheGridOff)
{
    using grid::GridStatusAction;
    const struct
    {
        juce::uint32 status;
        GridStatusAction action;
    } cases[] = {
        { app::kStatusInitializationBegin, GridStatusAction::Disable },
        { app::kStatusInitializationEnd, GridStatusAction::Enable },
        { app::kStatusChangePresetBegin, GridStatusAction::Disable },
        { app::kStatusChangePresetEnd, GridStatusAction::Enable },
        { app::kStatusChangeSceneEnd, GridStatusAction::Enable },
        { app::kStatusBlockPasteBegin, GridStatusAction::Disable },
        { app::kStatusBlockPasteEnd, GridStatusAction::Enable },
        { app::kStatusDeleteBlockEnd, GridStatusAction::Enable },
        { app::kStatusQueryAllParamDefinitionsBegin, GridStatusAction::ClearAndDisable },
        { app::kStatusQueryAllParamDefinitionsEnd, GridStatusAction::Enable },
        { app::kStatusInsertBlockBegin, GridStatusAction::Disable },
        { app::kStatusInsertBlockEnd, GridStatusAction::EnableAndReportInsert },
        { app::kStatusMoveBlockBegin, GridStatusAction::Disable },
        { app::kStatusMoveBlockEnd, GridStatusAction::ClearAndEnable },
        { app::kStatusBlockConnectBegin, GridStatusAction::DisableAndRememberSelection },
        { app::kStatusBlockConnectEnd, GridStatusAction::ClearAndEnable },
        { app::kStatusNone, GridStatusAction::None },
        { app::kStatusQueryDeviceNameBegin, GridStatusAction::None },
        { app::kStatusSetSceneNameBegin, GridStatusAction::None },
        { app::kStatusBypassBlockBegin, GridStatusAction::None },
        { app::kStatusSetTempoEnd, GridStatusAction::None },
        { app::kStatusBlockCopyBegin, GridStatusAction::None },
        { app::kStatusRefreshPresetNamesBegin, GridStatusAction::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid::GridStatusActionFor(c.status), c.action) << c.status;
}
