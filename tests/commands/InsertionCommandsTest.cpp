#include "CommandTargetRig.h"

using commandstest::MenuCommand;

namespace
{
class InsertionCommands : public commandstest::CommandTargetRig
{
protected:
    void SetUp() override
    {
        ConnectDevice();
        target->SetWindow(&content, nullptr);
    }
    void TearDown() override { target->SetWindow(nullptr, nullptr); }

    // A library record of the block type; its library index.
    juce::uint16 AddLibraryBlock(juce::uint32 blockType, bool oneChannel = false)
    {
        auto record = std::make_unique<effects::BlockRecord>();
        record->blockType = blockType;
        record->channelFlag = oneChannel;
        record->name = "Saved";
        record->blockId = commandstest::kAmpBlock;
        auto* added = record.get();
        EXPECT_TRUE(library.AddBlock(std::move(record)));
        return added->index;
    }

    void PlaceOnDevice(int cell, juce::uint16 effectId)
    {
        Device().Emulator().WithState(
            [=](emulator::DeviceState& s) { s.working.grid[(size_t) cell].effectId = effectId; });
        MirrorDevicePreset();
    }

    juce::Component content;
};
}

TEST_F(InsertionCommands, InsertBlockTakesTheLowestFreeShunt)
{
    // The factory preset holds shunts 0x400 to 0x405.
    target->perform(MenuCommand(1209));
    ASSERT_EQ(grid.placed.size(), 1);
    EXPECT_EQ(grid.placed[0], 0x406);

    grid.placed.clear();
    target->Insertion().InsertBlock(36);
    target->Insertion().InsertBlock(210);
    EXPECT_TRUE(grid.placed.isEmpty());
    target->Insertion().InsertBlock(58);
    target->Insertion().InsertBlock(0x400);
    EXPECT_EQ(grid.placed, juce::Array<juce::uint16>({ 58, 0x406 }));
    grid.placed.clear();
    target->perform(MenuCommand(2000 | (0x4A << 16)));
    ASSERT_EQ(grid.placed.size(), 1);
    EXPECT_EQ(grid.placed[0], 0x4A);

    // Every shunt in use: nothing is placed.
    device::PresetStateBlock full;
    for (int i = 0; i < 64; ++i)
        full.cells[(size_t) i] = { (juce::uint16)(0x400 + i), 0 };
    manager->TakePresetState(full);
    grid.placed.clear();
    target->perform(MenuCommand(1209));
    EXPECT_TRUE(grid.placed.isEmpty());
}

TEST_F(InsertionCommands, LibraryBlockOfAnotherTypeNeedsAFreeInstance)
{
    const auto amp = AddLibraryBlock(10);
    PlaceOnDevice(5 * 6, commandstest::kSecondAmpBlock);
    grid.Select(62, 0, 4);
    target->perform(MenuCommand(2002 | (amp << 16)));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Block Library Insert");
    EXPECT_EQ(prompts.shown[0].message,
              "Unable to complete Library Insert.\nAll available Amplifier blocks are in use.");
    EXPECT_TRUE(library.GetChannelMarks().empty());

    // With the second amp free the block goes into the selected cell, and the link is recorded.
    PlaceOnDevice(5 * 6, 0);
    grid.Select(0, 2, 6);
    target->perform(MenuCommand(2002 | (amp << 16)));
    EXPECT_EQ(grid.pasteTarget, "cell 2,6");
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_BLOCK_PASTE));
    EXPECT_EQ(manager->Operations().Get(device::OP_BLOCK_PASTE).m_effectId, commandstest::kSecondAmpBlock);
    const auto marks = library.GetChannelMarks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].blockId, commandstest::kSecondAmpBlock);
    EXPECT_EQ(marks[0].channel, -1);
    EXPECT_EQ(marks[0].libraryIndex, amp);
    RunAll([] { return true; });
}

TEST_F(InsertionCommands, LibraryBlockOfTheSameTypeReplacesTheSelectedBlock)
{
    const auto channel = AddLibraryBlock(10, true);
    grid.Select(commandstest::kAmpBlock, 0, 3);
    target->perform(MenuCommand(2002 | (channel << 16)));
    EXPECT_EQ(grid.pasteTarget, "block 58");
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_INSERT_BLOCK));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_CHANNEL_PASTE));
    ASSERT_EQ(library.GetChannelMarks().size(), 1u);
    EXPECT_EQ(library.GetChannelMarks()[0].channel, 0);

    // While that paste runs a second insert starts nothing and records no link.
    library.ClearChannelBlocks();
    target->perform(MenuCommand(2002 | (channel << 16)));
    EXPECT_TRUE(library.GetChannelMarks().empty());
    RunAll([] { return true; });

    // A missing library entry says so.
    target->perform(MenuCommand(2002 | (999 << 16)));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().message, "Unable to complete Library Insert.\nLibrary object not found.");
}

TEST_F(InsertionCommands, UnlinkAllAsksFirst)
{
    prompts.okCancelAnswers = { false, true };
    target->perform(MenuCommand(2544));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_UNLINK_ALL_GLOBAL_BLOCKS));
    target->perform(MenuCommand(2544));
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_UNLINK_ALL_GLOBAL_BLOCKS));
    EXPECT_EQ(prompts.shown.back().message, "Are you sure you want to unlink all blocks in the current preset?");
    RunAll();
}
