#include <gtest/gtest.h>
#include "blockeditor/EffectEditorContent.h"
#include "blockeditor/library/HeaderWidgets.h"
#include "WindowRunFixture.h"
#include "device/DeviceOperation.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MainContentComponent.h"

namespace performhinttest
{
// The main window over one emulated Kestrel, initialised.
class PerformHint : public mwtest::WindowRun
{
protected:
    void SetUp() override
    {
        WindowRun::SetUp();
        if (IsSkipped())
            return;
        OpenWindow();
        ASSERT_TRUE(BeatUntil([this] {
            return rig->device->CurrentPreset().IsValid()
                   && !rig->device->Operations().IsRunning(device::OP_INITIALIZATION);
        }));
    }
};

// "Performance Controls" shows the panel over the grid: over a shown block the editor shows the hint that a control
// dragged to a slot becomes a performance control; hiding the panel hides it.
TEST_F(PerformHint, ThePerformancePanelShowsTheEditorsDragHintOverAShownBlock)
{
    auto* content = window->GetContent();
    auto* editor = content->GetBlockEditor();
    ASSERT_NE(editor, nullptr);
    auto* header = editor->GetHeader();
    auto* hint = header->GetPerformHint();
    ASSERT_NE(hint, nullptr);

    content->Setlists().TogglePerformPanel();
    ASSERT_TRUE(content->Setlists().IsPerformPanelShown());
    Beat();
    EXPECT_FALSE(hint->isVisible()) << "no block shown";

    juce::Array<device::GridCell> cells;
    ASSERT_TRUE(rig->device->CurrentPreset().GetGridCells(cells));
    const auto block = std::find_if(cells.begin(), cells.end(), [](const auto& c) { return c.effectId != 0; });
    ASSERT_NE(block, cells.end());
    // The hint follows the panel and the shown block at the panel's next visit, which a busy machine may take a
    // few beats to reach.
    editor->SelectBlock(block->effectId, false);
    ASSERT_TRUE(BeatUntil([hint] { return hint->isVisible(); })) << "the hint never showed over the block";
    EXPECT_EQ(hint->getText(), "Drag a control to a performance slot.");

    content->Setlists().TogglePerformPanel();
    EXPECT_TRUE(BeatUntil([hint] { return !hint->isVisible(); })) << "the hint stayed with the panel hidden";
}
}
