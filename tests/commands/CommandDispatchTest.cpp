/*
 * Checks how command ids become device operations, prompts and window actions, and how device
 * status codes switch the target between busy and idle. Most device tests call Connect, perform an
 * id, look at the running operation's arguments and then run it to its end, because a second
 * operation of the same kind cannot be told apart while the first still runs. OnScene feeds the
 * manager a preset state, from which the target takes the current scene and preset. The last test
 * covers the free functions that pack scene masks, decode channel copies and choose the preset
 * count.
 */
#include "app/AppCommandIds.h"
#include "app/SnapshotList.h"
#include "commands/CommandArithmetic.h"
#include "commands/NexoCommandTarget.h"
#include "device/DeviceTestFixture.h"
#include <gtest/gtest.h>

namespace
{
constexpr int kAmp = 58;

juce::ApplicationCommandTarget::InvocationInfo Invocation(int id)
{
    juce::ApplicationCommandTarget::InvocationInfo info(id);
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    return info;
}

// The command target on the device model, which talks to the emulated Kestrel.
class CommandDispatch : public devicetest::DeviceModelFixture
{
protected:
    // The links hold plain pointers to members of the base fixture, which is constructed before
    // this body runs and outlives the target.
    CommandDispatch()
    {
        commands::CommandTargetLinks links;
        links.engine = engine.get();
        links.device = manager.get();
        links.prompts = &prompts;
        target = std::make_unique<commands::NexoCommandTarget>(links);
    }

    // Connects, and lets the target see the identity when "Query device version" has ended.
    void Connect()
    {
        ASSERT_TRUE(Identify());
        ASSERT_EQ(Status(), 4u);
        // The callback is called by hand, so the target sees the new status at once instead of
        // waiting for a change message.
        target->changeListenerCallback(manager.get());
    }

    // Sets both numbers together: a caller that gives only the scene also puts the preset back to
    // 0.
    void OnScene(juce::uint32 scene, juce::uint32 preset = 0)
    {
        device::PresetStateBlock block;
        block.scene = scene;
        block.presetNumber = preset;
        manager->TakePresetState(block);
    }

    std::unique_ptr<commands::NexoCommandTarget> target;
};
}

TEST_F(CommandDispatch, StartsTheOperationWithItsArgument)
{
    struct Case
    {
        int id;
        juce::uint32 scene;
        int operation;
        juce::uint32 argument;
    };
    // For scene copies the upper half is a mask of target scenes and the lower half the source
    // scene. 2484 targets scene index 4, so from scene 1 it gives 1 << 4 = 0x10 above and 1 below.
    // 2489 targets the scenes after the current one: from 5 these are 6 and 7, 0x40 + 0x80 = 0xC0,
    // and from 7 there are none. For swap 1605 the upper half is 2 and the lower half the current
    // scene, 4.
    const Case cases[] = {
        { 2484, 1, device::OP_COPY_SCENE, 0x00100001 },  { 2488, 0, device::OP_COPY_SCENE, 0x00FF0000 },
        { 2489, 5, device::OP_COPY_SCENE, 0x00C00005 },  { 2489, 7, device::OP_COPY_SCENE, 0x00000007 },
        { 1605, 4, device::OP_SWAP_SCENES, 0x00020004 }, { 1611, 0, device::OP_BYPASS_ALL_BLOCKS, 1 },
    };
    Connect();
    for (const auto& c : cases)
    {
        // The scene must be in place before the command is performed, because the argument is
        // built from it at that moment.
        OnScene(c.scene);
        EXPECT_TRUE(target->perform(Invocation(c.id)));
        ASSERT_TRUE(manager->Operations().IsRunning(c.operation)) << c.id;
        EXPECT_EQ(manager->Operations().Get(c.operation).m_argumentA, c.argument) << c.id;
        ASSERT_TRUE(RunToEnd(c.operation)) << c.id;
    }

    // A scene change while one runs is dropped; the next one starts it.
    target->perform(Invocation(1111));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_CHANGE_SCENE));
    EXPECT_EQ(manager->Operations().Get(device::OP_CHANGE_SCENE).m_argumentB, 2u);
    target->perform(Invocation(1113));
    // 1109 to 1116 select scenes 0 to 7, so 1113 would have put 4 here. The 2 left by 1111 shows
    // that the running operation was not overwritten.
    EXPECT_EQ(manager->Operations().Get(device::OP_CHANGE_SCENE).m_argumentB, 2u);
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_SCENE));
    Device().Emulator().WithState([](emulator::DeviceState& s) { EXPECT_EQ(s.currentScene, 2); });

    // "Refresh After New Firmware" asks for every definition.
    target->perform(Invocation(1405));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_QUERY_ALL_PARAM_DEFINITIONS));
    EXPECT_EQ(manager->Operations().Get(device::OP_QUERY_ALL_PARAM_DEFINITIONS).m_argumentA, 0xFFFFFFFFu);
}

TEST_F(CommandDispatch, CopySceneReachesTheDevice)
{
    // Scene 1 uses channel 3 and the others channel 0, so a 3 in another scene can only come from
    // the copy. It is set before connecting, so it is part of the state the device starts with.
    Device().Emulator().WithState(
        [](emulator::DeviceState& s) { s.working.blocks[kAmp].channel = { 0, 3, 0, 0, 0, 0, 0, 0 }; });
    Connect();
    OnScene(1);
    target->perform(Invocation(2484));
    ASSERT_TRUE(RunToEnd(device::OP_COPY_SCENE));
    EXPECT_EQ(manager->Operations().Get(device::OP_COPY_SCENE).m_result, app::kStateMachineCompleted);
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        EXPECT_EQ(s.working.blocks[kAmp].channel[4], 3u);
        // A neighbouring scene outside the mask keeps channel 0.
        EXPECT_EQ(s.working.blocks[kAmp].channel[2], 0u);
    });
}

TEST_F(CommandDispatch, NextAndPreviousPresetWrapAroundThePresetCount)
{
    Connect();
    // The count is read after Connect, since it depends on the identified model and firmware.
    const int count = target->GetPresetCount();
    ASSERT_GT(count, 1);
    struct Case
    {
        int id;
        juce::uint32 from;
        int to;
    };
    // The last two rows are the edges: forward from count - 1 lands on 0, and back from 0 lands on
    // count - 1.
    const Case cases[] = {
        { 1123, 4, 5 }, { 1124, 4, 3 }, { 1123, (juce::uint32) count - 1, 0 }, { 1124, 0, count - 1 }
    };
    for (const auto& c : cases)
    {
        OnScene(0, c.from);
        target->perform(Invocation(c.id));
        ASSERT_TRUE(RunToEnd(device::OP_CHANGE_PRESET)) << c.id;
        Device().Emulator().WithState([&](emulator::DeviceState& s) { EXPECT_EQ(s.currentPreset, c.to) << c.id; });
    }
}

TEST_F(CommandDispatch, SceneSwapNeedsItsFirmware)
{
    // The firmware is set before Connect because the target learns the version from the
    // identification. 7.09 is below the 8.00 that the prompt asks for.
    Device().Emulator().SetFirmware(7, 9);
    Connect();
    target->perform(Invocation(1605));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_SWAP_SCENES));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].message, "Scene swapping is available in firmware 8.00 or greater.");

    // An empty string means that swapping is allowed. The arguments are model, major and minor:
    // model 17 is refused at 1.06 and accepted from 1.07, while model 18 is accepted even at 0.0.
    EXPECT_TRUE(commands::SceneSwapRefusal(16, 8, 0).isEmpty());
    EXPECT_EQ(commands::SceneSwapRefusal(17, 1, 6), "Scene swapping is available in firmware 1.07 or greater.");
    EXPECT_TRUE(commands::SceneSwapRefusal(17, 1, 7).isEmpty());
    EXPECT_TRUE(commands::SceneSwapRefusal(18, 0, 0).isEmpty());
}

TEST_F(CommandDispatch, UnknownIdsAreComingSoon)
{
    // The ids cover both sides of the menu range, a negative number and gaps inside the range.
    // perform still returns true for them, so the command counts as handled and is not passed on
    // to another target.
    for (int id : { app::cmd::kFirstMenuCommand - 1, app::cmd::kLastMenuCommand + 1, -5, 1106, 2100, 2419 })
    {
        prompts.shown.clear();
        EXPECT_TRUE(target->perform(Invocation(id)));
        ASSERT_EQ(prompts.shown.size(), 1u) << id;
        EXPECT_EQ(prompts.shown[0].message, "Coming soon.");
        EXPECT_EQ(prompts.shown[0].title, "");
    }
    // A registered command whose panel has not landed does nothing and is disabled.
    prompts.shown.clear();
    EXPECT_TRUE(target->perform(Invocation(1301)));
    EXPECT_TRUE(prompts.shown.empty());
    juce::ApplicationCommandInfo info(1301);
    target->getCommandInfo(1301, info);
    EXPECT_EQ(info.shortName, "Tuner");
    EXPECT_NE(info.flags & juce::ApplicationCommandInfo::isDisabled, 0);
}

// The main window's commands run its actions; before the window hands them over they are disabled.
TEST_F(CommandDispatch, WindowCommandsRunTheWindowsActions)
{
    const int ids[] = { 1312, 1401, 1402, 1404, 2301 };
    for (int id : ids)
    {
        juce::ApplicationCommandInfo info(id);
        target->getCommandInfo(id, info);
        EXPECT_NE(info.flags & juce::ApplicationCommandInfo::isDisabled, 0) << id;
    }

    std::vector<int> ran;
    commands::WindowActions actions;
    actions.showDevicePicker = [&ran] { ran.push_back(1312); };
    actions.fullScreen = [&ran] { ran.push_back(1401); };
    actions.normalSize = [&ran] { ran.push_back(1402); };
    actions.togglePause = [&ran] { ran.push_back(1404); };
    actions.showAbout = [&ran] { ran.push_back(2301); };
    target->SetWindowActions(std::move(actions));
    for (int id : ids)
    {
        // Cleared for each id, so the comparison proves that exactly one action ran and that it
        // was the right one.
        ran.clear();
        EXPECT_TRUE(target->perform(Invocation(id)));
        EXPECT_EQ(ran, std::vector<int> { id });
    }
    // Offline, the sizes and the About box stay usable.
    for (int id : { 1401, 1402, 2301 })
    {
        juce::ApplicationCommandInfo info(id);
        target->getCommandInfo(id, info);
        EXPECT_EQ(info.flags & juce::ApplicationCommandInfo::isDisabled, 0) << id;
    }
}

TEST_F(CommandDispatch, StatusCodesTrackTheDeviceJobs)
{
    struct Case
    {
        juce::uint32 status;
        bool idleAfter;
    };
    // Start codes clear the idle flag; end codes and a failed or cancelled operation (1) set it again.
    const Case cases[] = { { 19, false }, { 20, true },   { 21, false }, { 1, true },   { 15, false },  { 2, false },
                           { 16, true },  { 111, false }, { 26, false }, { 112, true }, { 117, false }, { 118, true } };
    for (const auto& c : cases)
    {
        // The codes are passed in directly, so no device has to be connected.
        target->HandleDeviceStatus(c.status);
        EXPECT_EQ(target->IsDeviceIdle(), c.idleAfter) << c.status;
    }
}

TEST_F(CommandDispatch, AFailedOperationEnablesTheCommandsAgain)
{
    Connect();
    // The scene change times out and publishes 1 instead of its end code 50.
    Device().Emulator().Faults().dropReplies = true;
    target->perform(Invocation(1111));
    // 49 is the start code of the scene change. Waiting for it makes sure that the target sees the
    // busy phase before the failure.
    ASSERT_TRUE(PumpUntil([this] { return Status() == 49u; }));
    target->changeListenerCallback(manager.get());
    EXPECT_FALSE(target->IsDeviceIdle());

    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_SCENE, [] { return true; }));
    EXPECT_EQ(Status(), 1u);
    // Without this second call the target would not yet have seen the 1 and would still count as
    // busy.
    target->changeListenerCallback(manager.get());
    EXPECT_TRUE(target->IsDeviceIdle());
}

TEST_F(CommandDispatch, CopyArithmetic)
{
    EXPECT_EQ(commands::CopySceneArgument(1u << 4, 1), 0x00100001u);
    EXPECT_EQ(commands::ScenesAfter(5), 0xC0u);
    EXPECT_EQ(commands::ScenesAfter(7), 0u);
    // From 2414 on, each source channel takes six ids: five targets that leave out the source
    // itself, then one unused id. 2433 is 19 past the start, so the source is 19 / 6 = 3 (D) and
    // the remainder 1 means B. 2414 has remainder 0, but A is the source, so the target moves on
    // to B.
    const std::pair<int, std::pair<int, int>> copies[] = {
        { 2414, { 0, 1 } }, { 2418, { 0, 5 } }, { 2433, { 3, 1 } }, { 2448, { 5, 4 } }, { 2420, { 1, 0 } }
    };
    for (const auto& [id, channels] : copies)
        EXPECT_EQ(commands::ChannelCopyChannels(id), channels) << id;
    // These are the id just below the first copy and the unused sixth id of each source.
    for (int id : { 2413, 2419, 2425, 2431, 2437, 2443, 2449 })
        EXPECT_FALSE(commands::ChannelCopyChannels(id).has_value()) << id;

    struct Count
    {
        juce::uint8 model;
        juce::uint32 major, minor, reported;
        int count;
    };
    // A reported count other than zero wins: 1024 for model 16 and 300 for model 2. Otherwise the
    // model decides, in places together with the firmware: model 6 gives 512 at 15.3 but 768 at
    // major 0x50.
    const Count counts[] = { { 3, 0, 0, 0, 384 },  { 10, 0, 0, 0, 128 },     { 6, 15, 3, 0, 512 },
                             { 7, 15, 4, 0, 768 }, { 6, 0x50, 0, 0, 768 },   { 17, 0, 0, 0, 512 },
                             { 16, 0, 0, 0, 512 }, { 16, 0, 0, 1024, 1024 }, { 2, 0, 0, 300, 300 } };
    // The cast makes the model print as a number, since a juce::uint8 would be streamed as a
    // character.
    for (const auto& c : counts)
        EXPECT_EQ(commands::PresetCountFor(c.model, c.major, c.minor, c.reported), c.count) << (int) c.model;
}
