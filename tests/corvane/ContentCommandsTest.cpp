#include "app/AppCommandIds.h"
#include "commands/CommandTexts.h"
#include "commands/CommandsAwaitingPanels.h"
#include "mainwindow/controlbar/KvControlUnitContent.h"
#include "controls/readout/KestrelReadout.h"
#include "blockeditor/ampinfo/AmpInfoPopup.h"
#include "picker/PickerWindow.h"
#include "skin/SkinArchive.h"
// Last: it brings in Xlib, whose macros the headers above must not meet.
#include "ContentCommandsFixture.h"

using contenttest::ContentCommands;
using contenttest::kFirstAmp;

// Every registered command has its handler, or it waits for a named panel that has not landed: no command
// the player can reach does nothing, and a handler that lands takes its command off the waiting list.
TEST_F(ContentCommands, EveryCommandHasAHandlerOrAwaitsItsPanel)
{
    const auto ids = commands::AllCommandIds();
    ASSERT_GT(ids.size(), 200);
    for (int id : ids)
    {
        const bool handled = target->HasHandler(id);
        const auto panel = commands::PanelAwaitedBy(id);
        EXPECT_TRUE(handled || panel.has_value()) << "command " << id << " has no handler and awaits no panel";
        EXPECT_FALSE(handled && panel.has_value())
            << "command " << id << " is handled but still awaits the " << panel.value_or("");
    }
}

// The block the grid selects is the one the Block menu's commands change on the device.
TEST_F(ContentCommands, ChannelAndDeleteActOnTheGridsBlock)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    content->GetGrid()->SelectBlockById(kFirstAmp, false);
    ASSERT_EQ(content->GetGridSelection()->GetSelectedEffectId(), kFirstAmp);

    Perform(2410); // Channel C
    ASSERT_TRUE(BeatUntil([this] {
        return Emulated<uint32_t>([](emulator::DeviceState& s) {
                   auto* amp = emulator::FindLiveBlock(s, kFirstAmp);
                   return amp != nullptr ? amp->channel[(size_t) s.currentScene] : 99u;
               })
               == 2u;
    }));

    ASSERT_TRUE(BeatUntil([this] { return rig.device->Operations().ActiveCount() == 0; }));
    Perform(1203); // Delete
    ASSERT_TRUE(BeatUntil([this] {
        return Emulated<bool>([](emulator::DeviceState& s) {
            return std::none_of(s.working.grid.begin(), s.working.grid.end(),
                                [](const emulator::GridCell& cell) { return cell.effectId == kFirstAmp; });
        });
    }));
}

// A knob turn in the block editor is undone and redone on the device by the focused editor's history: undone, the
// device is back at the value it held before the turn.
TEST_F(ContentCommands, UndoAndRedoFollowTheFocusedBlockEditor)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    auto* editor = content->GetBlockEditor();
    content->GetGrid()->SelectBlockById(kFirstAmp, false);
    ASSERT_EQ(editor->GetEffectId(), kFirstAmp);
    const auto deviceValue = [this] {
        return Emulated<float>([](emulator::DeviceState& s) {
            auto* amp = emulator::FindLiveBlock(s, kFirstAmp);
            return amp != nullptr && amp->values[0].count(1) != 0 ? amp->values[0].at(1) : -1.0f;
        });
    };
    // The device holds a value the editor has not read.
    constexpr float before = 0.25f;
    ASSERT_TRUE(Emulated<bool>([](emulator::DeviceState& s) {
        auto* amp = emulator::FindLiveBlock(s, kFirstAmp);
        if (amp != nullptr)
            amp->values[0][1] = before;
        return amp != nullptr;
    }));
    editor->SetParameter({ kFirstAmp, 1, 82, 0.875f }, false, &editor->GetUndoManager());
    ASSERT_TRUE(BeatUntil([&] { return std::abs(deviceValue() - 0.875f) < 1e-4f; }));

    ASSERT_TRUE(FocusBlockEditor());
    EXPECT_TRUE(Offered(2542)) << "Undo is offered";
    Perform(2542);
    EXPECT_TRUE(BeatUntil([&] { return std::abs(deviceValue() - before) < 1e-4f; }))
        << deviceValue() << " instead of " << before;
    Perform(2543);
    EXPECT_TRUE(BeatUntil([&] { return std::abs(deviceValue() - 0.875f) < 1e-4f; })) << deviceValue();
}

// Setup and Controllers open their blocks, which have no grid cell, in the block editor and keep them there.
TEST_F(ContentCommands, SetupAndControllersOpenTheirBlocksInTheEditor)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    auto* editor = content->GetBlockEditor();
    for (const auto& [command, effectId] : { std::pair { 2403, 1 }, std::pair { 2404, 2 } })
    {
        content->GetGrid()->SelectBlockById(kFirstAmp, false);
        Perform(command);
        EXPECT_EQ(editor->GetEffectId(), effectId);
        EXPECT_EQ(content->GetGridSelection()->GetSelectedEffectId(), 0) << "the grid lets go of its block";
        for (int i = 0; i < 5; ++i)
            Beat();
        EXPECT_EQ(editor->GetEffectId(), effectId) << "the heartbeat keeps the block";
        EXPECT_TRUE(editor->GetBlockNameLabel()->isVisible());
    }
}

// Ctrl + S while the player types a new preset name in the control bar saves nothing; once the name editor has
// closed it saves the preset.
TEST_F(ContentCommands, SavePresetWaitsWhileThePresetNameIsBeingTyped)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    auto* readout = dynamic_cast<KestrelReadout*>(content->GetControlBar()->FindWidget("editPresetName"));
    ASSERT_NE(readout, nullptr);
    readout->ShowEditor();
    ASSERT_TRUE(readout->IsEditing());
    constexpr int kSavePreset = 1118;
    const auto bySaveKey = [this] {
        juce::ApplicationCommandTarget::InvocationInfo info(kSavePreset);
        info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromKeyPress;
        target->perform(info);
    };
    bySaveKey();
    EXPECT_FALSE(rig.device->Operations().IsRunning(device::OP_SAVE_PRESET)) << "saved while the name was typed";

    readout->HideEditor();
    bySaveKey();
    EXPECT_TRUE(rig.device->Operations().IsRunning(device::OP_SAVE_PRESET));
}

// A preset file dropped on the control bar is imported into the device's current preset.
TEST_F(ContentCommands, APresetDroppedOnTheBarIsImported)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    rig.device->RequestPresetChange(5);
    ASSERT_TRUE(
        BeatUntil([this] { return Emulated<int>([](emulator::DeviceState& s) { return s.currentPreset; }) == 5; }));
    ASSERT_TRUE(BeatUntilConnected());
    Perform(1002); // Export Preset...: the image stays with the device model
    ASSERT_TRUE(BeatUntil([this] { return rig.device->Operations().ActiveCount() == 0; }));
    const auto image = rig.device->GetLastPresetImage();
    ASSERT_FALSE(image.isEmpty());
    const auto file = rig.temp.child("dropped.syx");
    ASSERT_TRUE(file.replaceWithData(image.getData(), image.getSize()));
    rig.device->RequestPresetChange(1);
    ASSERT_TRUE(
        BeatUntil([this] { return Emulated<int>([](emulator::DeviceState& s) { return s.currentPreset; }) == 1; }));
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();

    auto* bar = content->GetControlBar();
    ASSERT_TRUE(bar->isInterestedInFileDrag({ file.getFullPathName() }));
    bar->filesDropped({ file.getFullPathName() }, 10, 10);
    EXPECT_TRUE(BeatUntil([this] {
        return Emulated<bool>([](emulator::DeviceState& s) {
            return s.working.uploadedDump.has_value() && s.working.name == s.presets[5].name;
        });
    }));
}

// While the device is away the shared picker and the amp info pop-up close on every heartbeat, and the
// content's dialog list sees the picker.
// While the amp information pop-up is open the bar's buttons are disabled; they come back once it closes.
TEST_F(ContentCommands, TheBarsButtonsWaitWhileTheAmpInfoShows)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    auto* bar = content->GetControlBar();
    const char* const buttons[] = { "btnTuner", "btnTap", "btnSave" };
    for (const auto* name : buttons)
    {
        ASSERT_NE(bar->FindWidget(name), nullptr) << name;
        EXPECT_TRUE(bar->FindWidget(name)->isEnabled()) << name;
    }
    bar->toggleAmpInfo();
    ASSERT_TRUE(content->GetAmpInfoPopup()->isVisible());
    Beat();
    for (const auto* name : buttons)
        EXPECT_FALSE(bar->FindWidget(name)->isEnabled()) << name;

    bar->toggleAmpInfo();
    ASSERT_FALSE(content->GetAmpInfoPopup()->isVisible());
    Beat();
    for (const auto* name : buttons)
        EXPECT_TRUE(bar->FindWidget(name)->isEnabled()) << name;
}

TEST_F(ContentCommands, ALostDeviceClosesThePickerAndTheAmpInfoOnEveryBeat)
{
    skin::SkinManager pickerSkin;
    ASSERT_TRUE(skin::LoadEditorSkin(pickerSkin).wasOk());
    PickerWindow picker(content->getWidth(), content->getHeight(), "PickerWindow", &pickerSkin, rig.prompts);
    content->addChildComponent(picker);
    content->AdoptSharedPicker(picker);
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    struct Quiet : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override {}
    } listener;
    picker.Show(&listener, {}, {}, 0, false, {});
    EXPECT_TRUE(mainwindow::MainContentComponent::IsAnyDialogVisible(content));

    rig.backend->Device(1).SetVanished(true);
    ASSERT_TRUE(BeatUntil([this] { return !window->IsConnected(); }));
    EXPECT_FALSE(picker.isVisible());
    for (int beat = 0; beat < 2; ++beat)
    {
        picker.Show(&listener, {}, {}, 0, false, {});
        content->GetAmpInfoPopup()->setVisible(true);
        Beat();
        EXPECT_FALSE(picker.isVisible()) << "beat " << beat;
        EXPECT_FALSE(content->GetAmpInfoPopup()->isVisible()) << "beat " << beat;
    }
    // The window lists the picker: it goes first.
    target->SetWindow(nullptr, nullptr);
    window.reset();
}

// A file chooser the player leaves open holds up nothing of the device conversation: while it stands open, well
// past the time a sleeping computer is told by, the editor goes on asking the device, and once it closes the device
// is still connected. The choosers that open only once the device has answered (Export Preset, Save as Template
// after the preset's read) are among them.
TEST_F(ContentCommands, AFileChooserLeftOpenKeepsTheDeviceConnected)
{
    ASSERT_TRUE(BeatUntilConnected());
    rig.PublishDefinitionsCache();
    struct Way
    {
        const char* name;
        int command;
    };
    const Way ways[] = { { "Import Preset...", app::cmd::kImportPreset },
                         { "Export Preset...", app::cmd::kExportPreset },
                         { "Save as Template...", app::cmd::kSaveAsTemplate } };
    auto& tally = rig.backend->Device(1).Emulator().Tally();
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.name);
        constexpr juce::int64 kLeftOpenMs = 60000;
        bool heldOpen = false;
        bool connectedWhileOpen = false;
        int asksWhileOpen = 0;
        rig.prompts.whileChooserOpen = [&] {
            const auto openedAt = rig.clock.NowMs();
            const auto asksBefore = tally.CommandCount(26);
            heldOpen = BeatUntil([&] { return rig.clock.NowMs() - openedAt > kLeftOpenMs; });
            connectedWhileOpen = window->IsConnected();
            asksWhileOpen = tally.CommandCount(26) - asksBefore;
        };
        const auto shownBefore = rig.prompts.shown.size();
        Perform(way.command);
        ASSERT_TRUE(BeatUntil([&] { return rig.prompts.shown.size() > shownBefore; })) << "no chooser opened";
        EXPECT_TRUE(rig.prompts.shown.back().isChooser) << rig.prompts.shown.back().message;
        rig.prompts.whileChooserOpen = {};
        EXPECT_TRUE(heldOpen);
        EXPECT_TRUE(connectedWhileOpen);
        EXPECT_GT(asksWhileOpen, 0) << "the editor stopped asking the device while the chooser stood open";
        ASSERT_TRUE(BeatUntil([this] { return rig.device->Operations().ActiveCount() == 0; }));
        // The first beat after a long gap is where a sleep is noticed.
        Beat();
        EXPECT_TRUE(window->IsConnected()) << "the time the chooser stood open was taken for a sleep";
        EXPECT_TRUE(rig.engine->IsConnected());
        ASSERT_TRUE(BeatUntilConnected());
    }
}
