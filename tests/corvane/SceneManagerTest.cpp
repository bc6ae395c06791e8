#include "corvane/CommandWindowActions.h"
#include "grid/GridUnitContent.h"
#include "blockeditor/modifier/ModifierDialog.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "setlists/scenes/SceneManagerPanel.h"
#include "CommandWindowFixture.h"

namespace
{
constexpr juce::uint16 kAmp = 58;
constexpr juce::uint16 kCab = 62;
constexpr juce::uint16 kDrive = 118;
constexpr juce::uint16 kDelay = 70;
constexpr int kSceneManager = 2407;

// The command window, shown so the manager's rows count as on screen.
class SceneManager : public contenttest::CommandWindow
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "no X display";
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        MakeTarget(nullptr);
        auto links = mwtest::WindowLinksOf(rig);
        links.commandTarget = target.get();
        window = std::make_unique<mainwindow::MainAppWindow>("Corvane", links);
        content = window->GetContent();
        ASSERT_NE(content, nullptr);
        target->SetWindow(content, nullptr);
        target->SetBlockLinks(content->GetGridSelection(), [] { return juce::uint16 { 0 }; });
        target->SetWindowActions(corvane::MakeCommandWindowActions(*window, [] {}));
        window->setVisible(true);
        EXPECT_EQ(content->Setlists().GetSceneManager(), nullptr) << "built on its first showing";
    }

    // Opens the manager and waits until it shows the preset's blocks and the device's scene names.
    void OpenManager()
    {
        ASSERT_TRUE(BeatUntilConnected());
        rig.PublishDefinitionsCache();
        Perform(kSceneManager);
        panel = content->Setlists().GetSceneManager();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        ASSERT_TRUE(BeatUntil([this] {
            return panel->IsPresetDataValid() && panel->GetColumnBlock(3) != 0
                   && panel->GetRow(0).GetNameLabel().getText().isNotEmpty();
        }));
    }

    std::uint32_t EmulatedBypass(juce::uint16 effectId, int scene)
    {
        return Emulated<std::uint32_t>([&](emulator::DeviceState& s) {
            auto* block = emulator::FindLiveBlock(s, effectId);
            return block != nullptr ? block->bypass[static_cast<size_t>(scene)] : 99u;
        });
    }

    std::uint32_t EmulatedChannel(juce::uint16 effectId, int scene)
    {
        return Emulated<std::uint32_t>([&](emulator::DeviceState& s) {
            auto* block = emulator::FindLiveBlock(s, effectId);
            return block != nullptr ? block->channel[static_cast<size_t>(scene)] : 99u;
        });
    }

    setlists::SceneManagerPanel* panel = nullptr;
};
}

// The command opens the manager on the device's scene names with the four default blocks in its columns, and
// hides it again.
TEST_F(SceneManager, OpensOnTheDevicesNamesAndDefaultBlocks)
{
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    EXPECT_EQ(panel->GetRow(0).GetNameLabel().getText(), "Rhythm");
    EXPECT_EQ(panel->GetRow(1).GetNameLabel().getText(), "Lead");
    EXPECT_EQ(panel->GetRow(2).GetNameLabel().getText(), "Clean");
    EXPECT_EQ(panel->GetRow(3).GetNameLabel().getText(), "");
    const std::array<std::uint32_t, 4> columns = { panel->GetColumnBlock(0), panel->GetColumnBlock(1),
                                                   panel->GetColumnBlock(2), panel->GetColumnBlock(3) };
    EXPECT_EQ(columns, (std::array<std::uint32_t, 4> { kAmp, kCab, kDrive, kDelay }));
    EXPECT_TRUE(panel->GetRow(0).GetSceneButton().getToggleState()) << "scene 1 is the current scene";
    EXPECT_EQ(panel->GetBlockBox(0).getNumItems(), 9) << "the preset's eight blocks and the controllers";

    Perform(kSceneManager);
    EXPECT_FALSE(panel->isVisible());
}

// The bypass button of scene 2's Amp column bypasses Amp 1 in scene 2 only, and the button follows the device.
TEST_F(SceneManager, BypassButtonBypassesTheBlockInItsScene)
{
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    auto& button = panel->GetRow(1).GetBypassButton(0);
    ASSERT_TRUE(BeatUntil([&] { return panel->GetRow(1).GetColumn(0).bypass.replyCount > 0; }));
    ASSERT_TRUE(button.isEnabled());
    button.triggerClick();
    ASSERT_TRUE(BeatUntil([&] { return EmulatedBypass(kAmp, 1) == 1; }));
    EXPECT_EQ(EmulatedBypass(kAmp, 0), 0u);
    EXPECT_TRUE(BeatUntil([&] { return button.getToggleState(); })) << "the button shows the device's state";

    // A pop-up click on the button opens the modifier editor on the block's bypass parameter.
    const auto inside = button.getLocalBounds().getCentre().toFloat();
    panel->GetRow(1).mouseUp(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), inside,
                                              juce::ModifierKeys(juce::ModifierKeys::rightButtonModifier), 0.0f, 0.0f,
                                              0.0f, 0.0f, 0.0f, &button, &button, juce::Time::getCurrentTime(), inside,
                                              juce::Time::getCurrentTime(), 1, false));
    EXPECT_TRUE(content->GetModifierDialog()->isVisible());
}

// The column menu's patterns spread the channels over the eight scenes, on the device's current scene too.
TEST_F(SceneManager, ColumnPatternsSpreadChannelsOverTheScenes)
{
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    struct Case
    {
        int item;
        std::array<std::uint32_t, 8> channels;
    };
    for (const Case& c : { Case { 7, { 0, 1, 2, 3, 0, 1, 2, 3 } }, Case { 8, { 0, 0, 1, 1, 2, 2, 3, 3 } } })
    {
        rig.prompts.menuAnswers = { c.item };
        panel->ShowColumnMenu(0);
        std::array<std::uint32_t, 8> device {};
        ASSERT_TRUE(BeatUntil([&] {
            for (int scene = 0; scene < 8; ++scene)
                device[static_cast<size_t>(scene)] = EmulatedChannel(kAmp, scene);
            return device == c.channels;
        })) << "item "
            << c.item;
    }
    EXPECT_TRUE(BeatUntil([&] { return panel->GetRow(5).GetChannelBox(0).getText() == "C"; }))
        << "the row shows the device's channel";
}

// A renamed scene reaches the device, and the row shows the device's name back; Clear All Names empties all.
TEST_F(SceneManager, RenamedSceneShowsTheDevicesNameBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    auto& label = panel->GetRow(4).GetNameLabel();
    label.setText("  Solo  ", juce::sendNotificationSync);
    ASSERT_TRUE(BeatUntil([&] {
        return Emulated<juce::String>([](emulator::DeviceState& s) { return s.working.sceneNames[4]; }) == "Solo";
    }));
    EXPECT_TRUE(BeatUntil([&] { return label.getText() == "Solo"; })) << ConnectionState();

    rig.prompts.menuAnswers = { 1 };
    panel->ClearAllNames();
    EXPECT_TRUE(BeatUntil([&] {
        return Emulated<bool>([](emulator::DeviceState& s) {
            return std::all_of(s.working.sceneNames.begin(), s.working.sceneNames.end(),
                               [](const juce::String& name) { return name.trim().isEmpty(); });
        });
    }));
    EXPECT_TRUE(BeatUntil([&] { return panel->GetRow(0).GetNameLabel().getText().isEmpty(); })) << ConnectionState();
}

// The controllers block is listed last; its bypass buttons and the column's bypass items are off, channel
// items stay on; with tracking on the first column follows the grid's selected block.
TEST_F(SceneManager, ControllersColumnAndTracking)
{
    ASSERT_NO_FATAL_FAILURE(OpenManager());
    auto& box = panel->GetBlockBox(1);
    box.setSelectedItemIndex(box.getNumItems() - 1, juce::sendNotificationSync);
    EXPECT_EQ(panel->GetColumnBlock(1), 2u);
    EXPECT_FALSE(panel->GetRow(0).GetBypassButton(1).isEnabled());

    content->GetGrid()->SelectBlockById(kDelay, false);
    EXPECT_TRUE(BeatUntil([&] { return panel->GetColumnBlock(0) == kDelay; }));
    panel->SetTracking(false);
    content->GetGrid()->SelectBlockById(kAmp, false);
    for (int i = 0; i < 5; ++i)
        Beat();
    EXPECT_EQ(panel->GetColumnBlock(0), kDelay);
}
