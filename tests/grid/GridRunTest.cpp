#include "support/EditorSkin.h"
#include "mainwindow/WindowRunFixture.h"
#include "blockeditor/EffectEditorContent.h"
#include "device/DeviceOperation.h"
#include "grid/GridUnitContent.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MainContentComponent.h"
#include "skin/KvImageDepot.h"
#include <gtest/gtest.h>

namespace
{
// The main window over the emulated Kestrel: its grid shows and edits the emulator's current preset.
class GridRun : public mwtest::WindowRun
{
protected:
    void SetUp() override
    {
        WindowRun::SetUp();
        if (IsSkipped())
            return;
        OpenWindow([this](mainwindow::WindowLinks& links) { links.imageDepot = &depot; });
        view = window->GetContent()->GetGrid();
        ASSERT_NE(view, nullptr);
    }

    bool Idle() const { return rig->device->Operations().ActiveCount() == 0; }

    juce::uint16 IdAt(int row, int column) const { return view->GetBlock(row, column)->GetBlockId(); }

    bool HasCable(juce::uint32 fromRow, juce::uint32 fromColumn, juce::uint32 toRow, juce::uint32 toColumn) const
    {
        for (const auto* cable : view->GetCables())
            if (cable->cable == grid::GridCable { fromRow, fromColumn, toRow, toColumn })
                return true;
        return false;
    }

    // The preset is shown and the end of the last start-up operation has been announced.
    bool ShowsFactoryPreset() const
    {
        return IdAt(2, 3) == 58 && IdAt(2, 0) == 37 && view->GetCables().size() == 13
               && view->GetBlock(2, 3)->isEnabled();
    }

    skin::KvImageDepot depot;
    grid::GridUnitContent* view = nullptr;
};
}

TEST_F(GridRun, ShowsThePresetAndMovesSwapsAndConnectsBlocksOnTheEmulator)
{
    ASSERT_TRUE(BeatUntil([this] { return ShowsFactoryPreset() && Idle(); }));
    rig->PublishDefinitionsCache();
    EXPECT_EQ(view->GetBlock(2, 3)->getTitle(), "Grid row 2 column 3: Amp 1A, Active");
    EXPECT_TRUE(view->GetBlock(2, 3)->isEnabled());
    EXPECT_FALSE(depot.m_blockImages.isEmpty());

    // Dragging the amp onto the empty cell above moves it there.
    auto* amp = view->GetBlock(2, 3);
    const juce::DragAndDropTarget::SourceDetails drag(juce::var("Grid Block"), amp, {});
    view->GetBlock(1, 3)->itemDropped(drag);
    ASSERT_TRUE(BeatUntil([this] { return IdAt(1, 3) == 58 && IdAt(2, 3) == 0 && Idle(); }));
    EXPECT_TRUE(view->GetBlock(1, 3)->getToggleState()) << "the target cell is selected after the rebuild";

    // Dragging it onto another block swaps the two.
    auto* moved = view->GetBlock(1, 3);
    const juce::DragAndDropTarget::SourceDetails swap(juce::var("Grid Block"), moved, {});
    view->GetBlock(2, 4)->itemDragEnter(swap);
    view->GetBlock(2, 4)->itemDropped(swap);
    ASSERT_TRUE(BeatUntil([this] { return IdAt(1, 3) == 62 && IdAt(2, 4) == 58 && Idle(); }));

    // Joining the output of (2, 2) to the input of (1, 3) adds a cable on the emulator.
    ASSERT_FALSE(HasCable(2, 2, 1, 3));
    view->GetJack(2, 2, false)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_TRUE(view->GetJack(1, 3, true)->offered);
    view->GetJack(1, 3, true)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([this] { return HasCable(2, 2, 1, 3) && Idle(); }));

    // Joining across the empty cell (1, 4) to (1, 5) first places a shunt there.
    view->GetJack(1, 3, false)->setToggleState(true, juce::sendNotificationSync);
    view->GetJack(1, 5, true)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([this] { return HasCable(1, 4, 1, 5) && Idle(); }));
    EXPECT_TRUE(grid::IsShunt(IdAt(1, 4)));
    EXPECT_TRUE(HasCable(1, 3, 1, 4));

    // Double-clicking a cable's disconnect path: the grid disconnects the cable.
    ASSERT_TRUE(view->DisconnectCable(view->GetCables().getFirst()));
    const auto cables = view->GetCables().size();
    ASSERT_TRUE(BeatUntil([this, cables] { return view->GetCables().size() == cables - 1 && Idle(); }));
    EXPECT_TRUE(rig->prompts.shown.empty()) << rig->prompts.shown.front().message;
}

TEST_F(GridRun, RowMovesDeletesAndRefusedInsertsReachTheEmulator)
{
    ASSERT_TRUE(BeatUntil([this] { return ShowsFactoryPreset() && Idle(); }));
    rig->PublishDefinitionsCache();

    // Column selector: column 3 dragged to column 1.
    auto* handle = view->GetColumnSelector()->GetButton(3);
    view->SelectorDragStarted(handle);
    handle->currentIndex = 1;
    view->SelectorDragged(handle);
    EXPECT_EQ(IdAt(2, 3), 118) << "the preview shifts the neighbours";
    view->SelectorDragEnded(handle);
    ASSERT_TRUE(BeatUntil([this] { return IdAt(2, 1) == 58 && IdAt(2, 2) == 46 && IdAt(2, 3) == 118 && Idle(); }));

    // Delete the selected block.
    view->SelectCell(2, 1, false);
    ASSERT_TRUE(view->DeleteSelectedBlocks());
    ASSERT_TRUE(BeatUntil([this] { return IdAt(2, 1) == 0 && Idle(); }));

    // A second amp fits; a third one is refused with the device's reason.
    view->SelectCell(0, 5, false);
    view->PlaceBlockInSelection(59);
    ASSERT_TRUE(BeatUntil([this] { return IdAt(0, 5) == 59 && Idle(); }));
    view->SelectCell(0, 6, false);
    view->PlaceBlockInSelection(58);
    view->SelectCell(0, 7, false);
    ASSERT_TRUE(BeatUntil([this] { return IdAt(0, 6) == 58 && Idle(); }));
    view->SelectCell(0, 8, false);
    view->PlaceBlockInSelection(59);
    ASSERT_TRUE(BeatUntil([this] { return !rig->prompts.shown.empty() && Idle(); }));
    EXPECT_EQ(rig->prompts.shown.back().message,
              "Unable to add block: The preset has no more room for this block type.");
    EXPECT_EQ(IdAt(0, 8), 0);
}

TEST_F(GridRun, ASelectedBlockIsShownInTheBlockEditor)
{
    ASSERT_TRUE(BeatUntil([this] { return ShowsFactoryPreset() && Idle(); }));
    rig->PublishDefinitionsCache();
    auto* editor = window->GetContent()->GetBlockEditor();
    ASSERT_NE(editor, nullptr);
    view->GetBlock(2, 3)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([this] { return Idle(); }));
    EXPECT_EQ(editor->GetEffectId(), 58) << "the amp";
    view->GetBlock(2, 0)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([this] { return Idle(); }));
    EXPECT_EQ(editor->GetEffectId(), 37) << "the input";
}
