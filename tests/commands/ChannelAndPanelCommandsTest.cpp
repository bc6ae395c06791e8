/*
 * Performs menu commands by number and checks where they take effect: in the emulated device's amp
 * block, in the grid's counters or in window callbacks. The channel tests choose a block, perform
 * a command, let the operations finish with RunAll and then read the emulator's state. The block
 * can come from the grid selection or from editorEffectId, so a test sets these before performing.
 * Window actions are lambdas that write to the test's own locals.
 */
#include "CommandTargetRig.h"

using commandstest::MenuCommand;

namespace
{
constexpr int kChainRow = 2; // the factory preset's amp sits in row 2, column 3
constexpr int kChainColumn = 3;
constexpr int kValueParam = 7;

class ChannelCommands : public commandstest::CommandTargetRig
{
protected:
    void SetUp() override
    {
        ConnectDevice();
        grid.Select(commandstest::kAmpBlock, kChainRow, kChainColumn);
    }

    // The array is copied out inside WithState, so the caller never holds a pointer into the
    // emulator's state. A missing block yields all zeros, which reads the same as channel A in
    // every scene.
    std::array<uint32_t, emulator::kSceneCount> DeviceChannels()
    {
        std::array<uint32_t, emulator::kSceneCount> channels {};
        Device().Emulator().WithState([&](emulator::DeviceState& s) {
            if (auto* block = emulator::FindLiveBlock(s, commandstest::kAmpBlock))
                channels = block->channel;
        });
        return channels;
    }

    // The info is asked for afresh on each call, so a change to the grid or to the editor's block
    // shows up without telling the target about it.
    bool IsActive(int id)
    {
        juce::ApplicationCommandInfo info(id);
        target->getCommandInfo(id, info);
        return (info.flags & juce::ApplicationCommandInfo::isDisabled) == 0;
    }
};
}

TEST_F(ChannelCommands, ChannelCSwitchesOnlyTheCurrentScene)
{
    // Ids 2408 to 2413 stand for channels A to F, so 2410 is index 2. Scene 0 is the current one
    // here; scene 1 must keep its channel.
    target->perform(MenuCommand(2410));
    RunAll();
    const auto channels = DeviceChannels();
    EXPECT_EQ(channels[0], 2u);
    EXPECT_EQ(channels[1], 0u);
}

TEST_F(ChannelCommands, SetToBReachesEveryScene)
{
    target->perform(MenuCommand(2491));
    RunAll();
    for (auto channel : DeviceChannels())
        EXPECT_EQ(channel, 1u);
}

TEST_F(ChannelCommands, ChannelCommandsIgnoreBlocksWithoutChannels)
{
    grid.Select(0x400, kChainRow, 0); // a shunt
    target->perform(MenuCommand(2410));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_SET_CHANNEL));
    target->perform(MenuCommand(2433));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_COPY_CHANNEL));
}

// 2433 copies D to B: the editor's block is preferred over the grid's (here a shunt, which has no channels).
TEST_F(ChannelCommands, CopyChannelDToBCopiesTheValues)
{
    Device().Emulator().WithState(
        [](emulator::DeviceState& s) { s.working.blocks[commandstest::kAmpBlock].values[3][kValueParam] = 0.75f; });
    grid.Select(0x400, kChainRow, 0);
    editorEffectId = commandstest::kAmpBlock;
    target->perform(MenuCommand(2433));
    // The arguments are checked before RunAll, while the copy is still running: D and B become the
    // zero-based channels 3 and 1.
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_COPY_CHANNEL));
    const auto& op = manager->Operations().Get(device::OP_COPY_CHANNEL);
    EXPECT_EQ(op.m_copySource, commandstest::kAmpBlock);
    EXPECT_EQ(op.m_copyArg1, 3u);
    EXPECT_EQ(op.m_copyArg2, 1u);
    RunAll();
    float copied = 0.0f;
    Device().Emulator().WithState([&copied](emulator::DeviceState& s) {
        if (auto* block = emulator::FindLiveBlock(s, commandstest::kAmpBlock))
            copied = block->values[1][kValueParam];
    });
    EXPECT_NEAR(copied, 0.75f, 1e-4);
}

TEST_F(ChannelCommands, DeleteAndDisconnectGoToTheGrid)
{
    // Pending work is finished first, since a busy device disables these commands and the checks
    // on 1205 would then say nothing about cables.
    RunAll();
    target->perform(MenuCommand(1203));
    EXPECT_EQ(grid.deletes, 1);
    EXPECT_FALSE(IsActive(1205)) << "no cables at the cell";
    grid.cellHasConnections = true;
    EXPECT_TRUE(IsActive(1205));
    target->perform(MenuCommand(1205));
    EXPECT_EQ(grid.disconnects, 1);
}

TEST_F(ChannelCommands, SoftResetFollowsTheEditorsAmp)
{
    RunAll();
    // The amp that SetUp selected in the grid is not enough: 2550 stays off until the editor's
    // block is the amp.
    EXPECT_FALSE(IsActive(2550));
    editorEffectId = commandstest::kAmpBlock;
    EXPECT_TRUE(IsActive(2550));
}

TEST_F(ChannelCommands, SelectEffectRoutesFixedBlocksToTheEditorAndOthersToTheGrid)
{
    juce::Array<juce::uint16> shown;
    int pageSteps = 0;
    commands::WindowActions actions;
    actions.showFixedBlock = [&shown](juce::uint16 id) { shown.add(id); };
    actions.stepPage = [&pageSteps](bool next) { pageSteps += next ? 1 : -1; };
    target->SetWindowActions(std::move(actions));

    target->perform(MenuCommand(2403));
    target->perform(MenuCommand(2404));
    // The block id travels in the upper 16 bits and the command 2004 in the lower ones. A block id
    // of 58, for example, would give 0x003A07D4.
    target->perform(MenuCommand((int) ((juce::uint32) commandstest::kAmpBlock << 16 | 2004u)));
    EXPECT_EQ(shown, juce::Array<juce::uint16>({ 1, 2 }));
    EXPECT_EQ(grid.selectedBlocks, juce::Array<juce::uint16>({ commandstest::kAmpBlock }));

    target->perform(MenuCommand(1218));
    target->perform(MenuCommand(1218));
    target->perform(MenuCommand(1219));
    EXPECT_EQ(pageSteps, 1);
}

TEST_F(ChannelCommands, ReadoutEditorsAndGridFocusWaitForDialogsToClose)
{
    bool dialogShown = true;
    juce::Array<int> edited;
    commands::WindowActions actions;
    // Captured by reference, so clearing dialogShown further down opens the gate without handing
    // over new actions.
    actions.isDialogShown = [&dialogShown] { return dialogShown; };
    actions.editReadout = [&edited](int id) { edited.add(id); };
    target->SetWindowActions(std::move(actions));

    target->perform(MenuCommand(1108));
    target->perform(MenuCommand(1500));
    EXPECT_TRUE(edited.isEmpty());
    EXPECT_EQ(grid.focusMoves, 0);
    dialogShown = false;
    for (int id : { 1122, 1108, 2402, 2401 })
        target->perform(MenuCommand(id));
    target->perform(MenuCommand(1500));
    // The first 1108 and 1500 were dropped, not queued: the list starts with 1122, and the focus
    // has moved once.
    EXPECT_EQ(edited, juce::Array<int>({ 1122, 1108, 2402, 2401 }));
    EXPECT_EQ(grid.focusMoves, 1);
}
