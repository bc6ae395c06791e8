#include "FakeGridDevice.h"
#include "app/UiPrompts.h"
#include "grid/GridUnitContent.h"
#include "grid/MoveRules.h"
#include "skin/KvImageDepot.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/Display.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

namespace
{
using gridtest::FakeGridDevice;

// A grid built from the editor skin, showing the fake device's record.
class GridView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        device.Place(2, 0, 37);
        device.Place(2, 1, 58, 1u << 2);
        device.Place(2, 2, 62, 1u << 2);
        device.Place(3, 2, 70, 1u << 2);
        device.Place(2, 3, 0x400, 0x0C);
        device.record.presetNumber = 3;
        device.bypassed.add(70);
        grid::GridLinks links;
        links.model = &device;
        links.skin = &testsupport::EditorSkin();
        links.imageDepot = &depot;
        links.prompts = &prompts;
        links.performCommand = [this](juce::uint32 id) {
            commands.add(id);
            return performResult;
        };
        links.onSelectionChanged = [this](juce::uint16 id) { shown.add(id); };
        view = std::make_unique<grid::GridUnitContent>(links);
        view->SetDeviceConnected(true);
        view->RefreshFromDevice();
    }

    juce::Colour PixelAt(int x, int y)
    {
        const auto image = view->createComponentSnapshot(view->getLocalBounds(), true, 1.0f);
        return image.getPixelAt(x, y);
    }

    FakeGridDevice device;
    skin::KvImageDepot depot;
    app::ScriptedUiPrompts prompts;
    juce::Array<juce::uint32> commands;
    juce::Array<juce::uint16> shown;
    bool performResult = true;
    std::unique_ptr<grid::GridUnitContent> view;
};
}

TEST_F(GridView, BuildsTheCellsJacksAndSelectorsFromTheSkin)
{
    EXPECT_EQ(view->getBounds(), juce::Rectangle<int>(0, 147, 1280, 375));
    EXPECT_EQ(view->GetBlock(5, 13)->getBounds(), juce::Rectangle<int>(1204, 311, 55, 41));
    EXPECT_EQ(view->GetJack(5, 13, true)->getBounds(), juce::Rectangle<int>(1189, 323, 16, 15));
    EXPECT_EQ(view->GetJack(5, 13, false), nullptr);
    EXPECT_EQ(view->GetJack(0, 0, true), nullptr);
    ASSERT_NE(view->GetBlock(0, 0)->GetGlobalLabel(), nullptr);
    EXPECT_EQ(view->GetBlock(0, 0)->GetGlobalLabel()->getBounds(), juce::Rectangle<int>(3, 3, 49, 17));
    EXPECT_EQ(view->GetBlock(0, 0)->GetGlobalLabel()->getFont().getHeight(), 14.0f);
    ASSERT_NE(view->GetColumnSelector(), nullptr);
    ASSERT_NE(view->GetRowSelector(), nullptr);
    EXPECT_EQ(view->GetColumnSelector()->GetNumButtons(), 14);
    EXPECT_EQ(view->GetRowSelector()->GetNumButtons(), 6);
    EXPECT_EQ(view->GetColumnSelector()->GetButton(0)->getBounds(), juce::Rectangle<int>(11 + 27 - 8, 0, 16, 16));
    EXPECT_FALSE(depot.m_blockImages.isEmpty()) << "the grid fills the image depot";
    EXPECT_NE(depot.m_cursorMove, nullptr);
}

TEST_F(GridView, ShowsTheRecordsBlocksCablesAndStates)
{
    EXPECT_EQ(view->GetBlock(2, 1)->GetBlockId(), 58);
    EXPECT_EQ(view->GetBlock(2, 1)->getTitle(), "Grid row 2 column 1: Amp 1A, Active");
    EXPECT_FALSE(view->GetBlock(3, 2)->engaged);
    EXPECT_EQ(view->GetBlock(2, 3)->getTitle(), "Grid row 2 column 3: Shunt");
    EXPECT_EQ(view->GetBlock(0, 0)->getTitle(), "Grid row 0 column 0: Empty");
    // (2,0)>(2,1), (2,1)>(2,2), (2,1)>(3,2), (2,2)>(2,3), (3,2)>(2,3); column 0's bits give none.
    ASSERT_EQ(view->GetCables().size(), 5);
    const auto* cable = view->GetCables()[4];
    EXPECT_EQ(cable->cable, (grid::GridCable { 3, 2, 2, 3 }));
    EXPECT_EQ(cable->getBounds(),
              grid::CableBounds({ 21 + 55 + 2 * 91, 11 + 180 + 20 }, { 21 + 3 * 91, 11 + 120 + 20 }, 2.0f));

    // The empty cell's fill, an engaged block's light border, the grid panel and a cable's colour.
    EXPECT_EQ(PixelAt(21 + 27, 11 + 20), juce::Colour(0xff0c0c0c));
    EXPECT_EQ(PixelAt(21 + 91 + 27, 11 + 120), juce::Colour(0xffc6c6c6));
    EXPECT_EQ(PixelAt(8 + 3, 360), juce::Colour(0xff191919));
    const auto start = view->GetGeometry().CableStart(2, 2);
    EXPECT_EQ(PixelAt(start.x + 7, start.y), juce::Colour(0xffc6c6c6));
}

TEST_F(GridView, ASceneChangeKeepsTheCablesAndAPresetChangeRebuilds)
{
    const auto* firstCable = view->GetCables()[0];
    auto record = device.record;
    record.scene = 4;
    view->Refresh(&record);
    EXPECT_EQ(view->GetCables()[0], firstCable) << "a scene change does not rebuild";
    record.cells[0].effectId = 37;
    record.cells[1].inputMask = 1;
    view->Refresh(&record);
    EXPECT_EQ(view->GetBlock(0, 0)->GetBlockId(), 37);
    EXPECT_EQ(view->GetCables().size(), 5);
}

TEST_F(GridView, SelectingABlockShowsItAndOnlyItsJacks)
{
    view->GetBlock(2, 1)->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_TRUE(view->GetBlock(2, 1)->getToggleState());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.getLast(), 58);
    EXPECT_EQ(view->GetSelectedBlockId(), 58);
    EXPECT_TRUE(view->GetJack(2, 1, true)->shown);
    EXPECT_TRUE(view->GetJack(2, 1, false)->shown);
    EXPECT_FALSE(view->GetJack(2, 2, true)->shown);
    // The selected block takes the Down border colour.
    const auto image = view->createComponentSnapshot(view->getLocalBounds(), true, 1.0f);
    EXPECT_EQ(image.getPixelAt(21 + 91 + 27, 11 + 120), juce::Colour(0xffffbc00));
}

TEST_F(GridView, JackClicksOfferPartnersAndJoinOrBreakCables)
{
    auto* output = view->GetJack(2, 1, false);
    output->setToggleState(true, juce::sendNotificationSync);
    EXPECT_TRUE(view->GetBlock(2, 5)->highlighted);
    EXPECT_TRUE(view->GetBlock(0, 2)->highlighted);
    EXPECT_FALSE(view->GetBlock(0, 3)->highlighted);
    EXPECT_TRUE(view->GetJack(0, 2, true)->offered);
    EXPECT_TRUE(view->GetJack(3, 2, true)->breakMode) << "a cable joins (2,1) and (3,2)";
    EXPECT_FALSE(view->GetJack(4, 2, true)->breakMode);
    EXPECT_FALSE(view->GetJack(4, 3, true)->isVisible());

    view->GetJack(0, 2, true)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_EQ(device.inserts.size(), 1);
    EXPECT_EQ(device.inserts[0][0], 12u | (0x401u << 16)) << "a shunt for the empty cell (0, 2)";
    ASSERT_EQ(device.connects.size(), 1);
    EXPECT_EQ(device.connects[0][0].fromCell, 8);
    EXPECT_EQ(device.connects[0][0].toCell, 12);
    EXPECT_EQ(device.connects[0][0].action, (juce::uint32) device::kConnectCable);

    view->ClearSelection();
    view->GetJack(2, 1, false)->setToggleState(true, juce::sendNotificationSync);
    view->GetJack(3, 2, true)->setToggleState(true, juce::sendNotificationSync);
    ASSERT_EQ(device.connects.size(), 2);
    EXPECT_EQ(device.connects[1].size(), 1);
    EXPECT_EQ(device.connects[1][0].action, (juce::uint32) device::kDisconnectCable);
}

// A click on a cable only selects it; a double click asks the device to disconnect it.
TEST_F(GridView, ADoubleClickOnACableDisconnectsIt)
{
    auto* cable = view->GetCables()[4];
    ASSERT_EQ(cable->cable, (grid::GridCable { 3, 2, 2, 3 }));
    const auto press = [cable](int clicks) {
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> at { 1.0f, 1.0f };
        cable->mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, {}, 1.0f, 0.0f, 0.0f,
                                          0.0f, 0.0f, cable, cable, now, at, now, clicks, false));
        cable->dispatchPendingMessages();
    };
    press(1);
    EXPECT_EQ(device.connects.size(), 0);
    press(2);
    ASSERT_EQ(device.connects.size(), 1);
    ASSERT_EQ(device.connects[0].size(), 1);
    EXPECT_EQ(device.connects[0][0].fromCell, 15) << "(3, 2)";
    EXPECT_EQ(device.connects[0][0].toCell, 20) << "(2, 3)";
    EXPECT_EQ(device.connects[0][0].action, (juce::uint32) device::kDisconnectCable);
}

TEST_F(GridView, DroppingABlockMovesOrSwapsIt)
{
    auto* source = view->GetBlock(2, 1);
    juce::DragAndDropTarget::SourceDetails details(juce::var("Grid Block"), source, {});
    view->GetBlock(2, 5)->itemDropped(details);
    ASSERT_EQ(device.moves.size(), 1u);
    EXPECT_EQ(device.moves[0].cell, 8u);
    EXPECT_EQ(device.moves[0].direction, (juce::uint32) grid::kMoveRight);
    EXPECT_EQ(device.moves[0].count, 4u);

    auto* target = view->GetBlock(3, 2);
    target->itemDragEnter(details);
    EXPECT_EQ(view->GetDragTargetBlockId(), 70);
    target->itemDropped(details);
    ASSERT_EQ(device.swaps.size(), 1u);
    EXPECT_EQ(device.swaps[0].effectId, 58);
    EXPECT_EQ(device.swaps[0].target, 15u);
    EXPECT_EQ(device.swaps[0].flag, 0);

    source->itemDropped(details);
    EXPECT_EQ(device.moves.size() + device.swaps.size(), 2u) << "a block dropped on itself does nothing";
}

TEST_F(GridView, DraggingAColumnHandlePreviewsAndSendsTheMove)
{
    auto* selector = view->GetColumnSelector();
    auto* handle = selector->GetButton(1);
    view->SelectorDragStarted(handle);
    EXPECT_NE(view->GetDragSnapshot(), nullptr);
    EXPECT_TRUE(view->GetBlock(0, 1)->moveSource);
    handle->currentIndex = 3;
    view->SelectorDragged(handle);
    EXPECT_EQ(view->GetBlock(2, 1)->GetBlockId(), 62) << "column 2 shifts left into the gap";
    EXPECT_EQ(view->GetBlock(2, 3)->GetBlockId(), 0) << "the landing column is empty";
    EXPECT_TRUE(view->GetCables().isEmpty());
    EXPECT_TRUE(view->GetBlock(4, 3)->highlighted);

    view->SelectorDragEnded(handle);
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0], 2001u | (0x5206u << 16));
    EXPECT_EQ(view->GetDragSnapshot(), nullptr);
    EXPECT_FALSE(view->GetBlock(4, 3)->highlighted);

    view->RefreshFromDevice();
    EXPECT_EQ(view->GetBlock(2, 1)->GetBlockId(), 58) << "the next refresh rebuilds over the preview";
}

TEST_F(GridView, DeviceStatusDisablesTheGridAndShowsRefusals)
{
    device.status = 61;
    device.broadcaster.sendSynchronousChangeMessage();
    EXPECT_FALSE(view->GetBlock(0, 0)->isEnabled());
    device.status = 62;
    device.addBlockResult = 7;
    device.broadcaster.sendSynchronousChangeMessage();
    EXPECT_TRUE(view->GetBlock(0, 0)->isEnabled());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Unable to add block: Insufficient CPU %.");

    device.connected = false;
    view->SetDeviceConnected(false);
    EXPECT_FALSE(view->GetBlock(2, 1)->isEnabled());
    EXPECT_TRUE(view->GetCables().isEmpty());
    EXPECT_FALSE(view->GetBlock(2, 1)->hasState);
}

TEST_F(GridView, KeysMoveTheSelectionAndDeleteIt)
{
    view->GetBlock(2, 13)->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::rightKey)));
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_TRUE(view->GetBlock(2, 13)->getToggleState()) << "column 13 stays";
    EXPECT_FALSE(view->keyPressed(juce::KeyPress(juce::KeyPress::deleteKey))) << "an empty cell is not deleted";
    view->GetBlock(2, 1)->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::deleteKey)));
    ASSERT_EQ(device.deletes.size(), 1);
    EXPECT_EQ(device.deletes[0], 8u);
    EXPECT_TRUE(view->keyPressed(juce::KeyPress(juce::KeyPress::returnKey)));
    EXPECT_FALSE(view->keyPressed(juce::KeyPress('a')));
}
