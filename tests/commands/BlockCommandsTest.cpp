/*
 * Drives the block menu commands against an emulated device and checks which operations start,
 * with which arguments, and what the device holds once they have run. A test selects a cell or
 * block on the grid double, performs a command by number, looks at the operation while it is still
 * running, and then calls RunAll to let it finish. Changes made straight in the emulator need
 * MirrorDevicePreset before the application can work with them. A second fixture uses scripted
 * workers in place of the emulator, so that a copy can be made to fail. Cells are numbered down
 * the columns, row + column * 6.
 */
#include "CommandTargetRig.h"
#include "device/FixedEffectIds.h"

using commandstest::MenuCommand;

namespace
{
constexpr int kAmpRow = 2; // the factory preset's chain runs along row 2; its amp is in column 3
constexpr int kAmpColumn = 3;
// This parameter and the one after it get known values in SetUp, which the paste tests look for in
// the copy.
constexpr int kParam = 5;

class BlockCommands : public commandstest::CommandTargetRig
{
protected:
    // The two values go into the emulator before the connection is made, so they are part of the
    // device's preset from the start. They are exact in binary, and the tolerance in the checks
    // only has to cover the way over the wire.
    void SetUp() override
    {
        Device().Emulator().WithState([](emulator::DeviceState& s) {
            s.working.blocks[commandstest::kAmpBlock].values[0][kParam] = 0.625f;
            s.working.blocks[commandstest::kAmpBlock].values[0][kParam + 1] = 0.25f;
        });
        ConnectDevice();
    }

    // Copies the values out inside WithState, so the caller holds a snapshot and no pointer into
    // the emulator's state. A block that is not live gives an empty map.
    std::map<int, float> DeviceValues(int effectId)
    {
        std::map<int, float> values;
        Device().Emulator().WithState([&](emulator::DeviceState& s) {
            if (auto* block = emulator::FindLiveBlock(s, effectId))
                values = block->values[0];
        });
        return values;
    }

    // Gives the cell's index in the grid, or -1 when no cell holds the block. If several cells
    // held it, the last one would be returned.
    int DeviceCellHolding(int effectId)
    {
        int cell = -1;
        Device().Emulator().WithState([&](emulator::DeviceState& s) {
            for (int i = 0; i < emulator::kGridCells; ++i)
                if (s.working.grid[(size_t) i].effectId == effectId)
                    cell = i;
        });
        return cell;
    }

    // Every value the source block holds, the copy holds too (the copy also lists the defaults it was sent).
    static void ExpectSameValues(const std::map<int, float>& copy, const std::map<int, float>& source)
    {
        for (const auto& [id, value] : source)
        {
            // The assert has to come before at(), which throws for a missing id.
            ASSERT_EQ(copy.count(id), 1u) << id;
            EXPECT_NEAR(copy.at(id), value, 1e-4) << id;
        }
    }

    // Takes either the copy command 1201 or the cut command 1200 and runs it to its end, so the
    // clipboard is filled when the caller goes on.
    void CopySelectedAmp(int command)
    {
        grid.Select(commandstest::kAmpBlock, kAmpRow, kAmpColumn);
        target->perform(MenuCommand(command));
        RunAll();
    }
};
}

TEST_F(BlockCommands, CopyThenPasteIntoAnEmptyCellReproducesTheBlock)
{
    CopySelectedAmp(1201);
    ASSERT_EQ(manager->Clipboards().Block().blockType, 10u);

    // Effect id 0 stands for an empty cell, here row 4, column 4.
    grid.Select(0, 4, 4);
    target->perform(MenuCommand(1202));
    EXPECT_EQ(grid.pasteTarget, "cell 4,4");
    // One command starts two operations, the insert and the paste. m_pasteEnable is 1 here because
    // the target block is still to be created; a paste onto a block already on the grid has 0.
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_INSERT_BLOCK));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_BLOCK_PASTE));
    EXPECT_EQ(manager->Operations().Get(device::OP_BLOCK_PASTE).m_pasteEnable, 1u);
    RunAll();
    // The first amp is still on the grid, so the new block gets the second amp's id. Row 4, column
    // 4 is cell 28.
    EXPECT_EQ(DeviceCellHolding(commandstest::kSecondAmpBlock), 4 + 4 * 6);
    ExpectSameValues(DeviceValues(commandstest::kSecondAmpBlock), DeviceValues(commandstest::kAmpBlock));
    EXPECT_NEAR(DeviceValues(commandstest::kSecondAmpBlock)[kParam], 0.625f, 1e-4);
    // Copying must leave the source alone, unlike a cut.
    EXPECT_EQ(grid.deletes, 0);
}

TEST_F(BlockCommands, PasteOntoABlockOfTheSameTypeOverwritesIt)
{
    CopySelectedAmp(1201);
    Device().Emulator().WithState(
        [](emulator::DeviceState& s) { s.working.grid[5 * 6].effectId = commandstest::kSecondAmpBlock; });
    // The second amp was put into cell 30, row 0 and column 5, directly in the emulator, so the
    // application's preset has to be brought level before the paste looks at it.
    MirrorDevicePreset();
    grid.Select(commandstest::kSecondAmpBlock, 0, 5);
    target->perform(MenuCommand(1202));
    EXPECT_EQ(grid.pasteTarget, "block 59");
    // The target block exists already, so nothing is inserted and the paste may write at once.
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_INSERT_BLOCK));
    EXPECT_EQ(manager->Operations().Get(device::OP_BLOCK_PASTE).m_pasteEnable, 0u);
    RunAll();
    EXPECT_NEAR(DeviceValues(commandstest::kSecondAmpBlock)[kParam + 1], 0.25f, 1e-4);

    // The Controllers block open in the editor takes the paste whatever the grid shows; an empty clipboard
    // pastes nothing.
    editorEffectId = 2;
    target->perform(MenuCommand(1201));
    RunAll();
    // With no cell selected, only the block open in the editor is left to decide the target.
    grid.cellSelected = false;
    target->perform(MenuCommand(1202));
    EXPECT_EQ(grid.pasteTarget, "block 2");
    EXPECT_EQ(manager->Operations().Get(device::OP_BLOCK_PASTE).m_effectId, 2u);
    RunAll();
}

TEST_F(BlockCommands, PasteRefusesWhenEveryInstanceIsInUse)
{
    CopySelectedAmp(1201);
    Device().Emulator().WithState(
        [](emulator::DeviceState& s) { s.working.grid[5 * 6].effectId = commandstest::kSecondAmpBlock; });
    // Once mirrored, both amp ids are in use. The empty cell chosen next would need a third one,
    // so the paste must stop with a message before any operation starts.
    MirrorDevicePreset();
    grid.Select(0, 3, 3);
    target->perform(MenuCommand(1202));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_BLOCK_PASTE));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Block Paste");
    EXPECT_EQ(prompts.shown[0].message, "Unable to complete Block Paste.\nAll available Amplifier blocks are in use.");
}

TEST_F(BlockCommands, CutDeletesAfterItsCopyAndThePasteGoesToTheChosenCell)
{
    // The grid deletes its selection through the device, as the real grid does.
    grid.onDelete = [this] {
        // The operation is started first and its fields are filled in afterwards. The cell is 2 +
        // 3 * 6 = 20, and the loop limit of 1 matches the single entry in the list of cells to
        // delete.
        auto& op = manager->Operations().Get(device::OP_DELETE_BLOCK);
        manager->Operations().Start(&op);
        op.m_deleteCells = { (juce::uint32)(kAmpRow + kAmpColumn * 6) };
        op.m_cell = (juce::uint32)(kAmpRow + kAmpColumn * 6);
        op.m_loopLimit = 1;
    };
    CopySelectedAmp(1200);
    // The cut asks for the deletion after its copy has finished, so another run lets the operation
    // started by the hook finish as well.
    RunAll();
    EXPECT_EQ(grid.deletes, 1);
    EXPECT_EQ(DeviceCellHolding(commandstest::kAmpBlock), -1);
    // The application has to see that the amp is gone: only then is its id free, and the paste
    // below can bring the block back under the same id.
    MirrorDevicePreset();

    // The paste goes to the chosen cell as a new block of the cut block's type, carrying its values.
    grid.Select(0, 1, 8);
    target->perform(MenuCommand(1202));
    EXPECT_EQ(grid.pasteTarget, "cell 1,8");
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_INSERT_BLOCK));
    // Row 1, column 8 is 1 + 8 * 6 = 49.
    EXPECT_EQ(manager->Operations().Get(device::OP_INSERT_BLOCK).m_cell, 49u);
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_BLOCK_PASTE));
    EXPECT_EQ(manager->Operations().Get(device::OP_BLOCK_PASTE).m_pasteEnable, 1u);
    RunAll();
    // The cut block is back on the device, in the chosen cell, with its values.
    EXPECT_EQ(DeviceCellHolding(commandstest::kAmpBlock), 49);
    EXPECT_NEAR(DeviceValues(commandstest::kAmpBlock)[kParam], 0.625f, 1e-4);
    EXPECT_NEAR(DeviceValues(commandstest::kAmpBlock)[kParam + 1], 0.25f, 1e-4);
}

// A cut whose copy fails keeps the block: the selection is deleted only after a good copy.
class CutWithFailingCopy : public devicetest::DeviceModelFixture
{
protected:
    // Builds the target by hand, with the scripted workers in place before the device is
    // identified. The last call passes on the manager's change directly, so the target knows the
    // device without waiting for a message loop.
    void SetUp() override
    {
        UseFakeWorkers();
        ASSERT_TRUE(Identify());
        commands::CommandTargetLinks links;
        links.engine = engine.get();
        links.device = manager.get();
        links.prompts = &prompts;
        target = std::make_unique<commands::NexoCommandTarget>(links);
        target->SetBlockLinks(&grid, {});
        target->changeListenerCallback(manager.get());
    }

    // The callback after the copy is what lets the target see the result. The decision to delete
    // falls there, so the delete count may only be read after this method returns.
    void Cut()
    {
        target->perform(MenuCommand(1200));
        ASSERT_TRUE(RunToEnd(device::OP_BLOCK_COPY));
        target->changeListenerCallback(manager.get());
    }

    commandstest::GridDouble grid;
    std::unique_ptr<commands::NexoCommandTarget> target;
};

TEST_F(CutWithFailingCopy, DeletesOnlyAfterAGoodCopy)
{
    // Type 10 is the amp type that the other tests find on the clipboard after a copy.
    effects::BlockRecord amp;
    amp.name = "Amp";
    amp.blockId = commandstest::kAmpBlock;
    amp.blockType = 10;
    script.blocks = { amp };
    grid.Select(commandstest::kAmpBlock, 2, 3);

    // The failing run comes first while the delete count is 0, so the later count of 1 can only
    // come from the good copy.
    script.succeeds = false;
    Cut();
    EXPECT_EQ(manager->Operations().Get(device::OP_BLOCK_COPY).m_result, app::kStateMachineFailed);
    EXPECT_EQ(grid.deletes, 0);

    script.succeeds = true;
    Cut();
    EXPECT_EQ(grid.deletes, 1);

    // A shunt is neither copied nor deleted.
    grid.Select(0x400, 0, 9);
    // The count of 1 comes from the cut before. It must stay there, since the shunt starts no copy
    // and a deletion only follows a copy.
    target->perform(MenuCommand(1200));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_BLOCK_COPY));
    EXPECT_EQ(grid.deletes, 1);
}

TEST_F(BlockCommands, BypassStoresItsArguments)
{
    struct Case
    {
        int command;
        juce::uint16 block;
        int operation;
        juce::uint32 argument;
    };
    // The low 16 bits hold the block, 0x3A or 58, and bit 16 tells the two commands apart: 1214
    // sets it and 1215 leaves it clear.
    const Case cases[] = { { 1214, commandstest::kAmpBlock, device::OP_BYPASS_ALL_SCENES, 0x0001003A },
                           { 1215, commandstest::kAmpBlock, device::OP_BYPASS_ALL_SCENES, 0x0000003A } };
    for (const auto& c : cases)
    {
        grid.Select(c.block, 0, 0);
        target->perform(MenuCommand(c.command));
        ASSERT_TRUE(manager->Operations().IsRunning(c.operation)) << c.command;
        EXPECT_EQ(manager->Operations().Get(c.operation).m_argumentA, c.argument) << c.command;
        RunAll();
    }
    // Bypass/Engage sets the opposite of the block's reported state.
    grid.Select(commandstest::kAmpBlock, kAmpRow, kAmpColumn);
    for (const juce::uint32 reported : { 0u, 1u })
    {
        auto record = devicetest::MakeBlockState(commandstest::kAmpBlock, 0);
        // Word 20 carries the reported bypass state. Reported 0 must send 1 and reported 1 must
        // send 0, so the command sets a definite value and does not depend on what the device
        // would toggle.
        record.SetWord(20, reported);
        manager->TakeBlockStates({ record });
        target->perform(MenuCommand(1206));
        ASSERT_TRUE(manager->Operations().IsRunning(device::OP_BYPASS_BLOCK));
        EXPECT_EQ(manager->Operations().Get(device::OP_BYPASS_BLOCK).m_effectId, commandstest::kAmpBlock);
        EXPECT_EQ(manager->Operations().Get(device::OP_BYPASS_BLOCK).m_argumentB, 1u - reported);
        RunAll();
    }

    // These ids do not take the command, so no operation may start. The RunAll before the loop
    // matters, because ActiveCount would also count one left over.
    for (juce::uint16 id : { 2, 126, 176, 183, 190 })
    {
        grid.Select(id, 0, 0);
        target->perform(MenuCommand(1206));
        EXPECT_EQ(manager->Operations().ActiveCount(), 0) << id;
    }
}

// Bypass/Engage with every block selected sends a value the device takes, never the toggle it refuses: the
// blocks are engaged when all of them report bypassed, else bypassed, and the device's blocks follow.
TEST_F(BlockCommands, BypassEngageOfEveryBlockSetsTheOppositeOfTheGrid)
{
    juce::Array<device::GridCell> cells;
    manager->CurrentPreset().GetGridCells(cells);
    juce::Array<juce::uint16> blocks;
    // Keeps just the blocks that the command for all blocks reaches, since the others would not
    // follow it on the device.
    for (const auto& cell : cells)
        if (device::IsSetByBypassAll(cell.effectId))
            blocks.add(cell.effectId);
    // At least two are needed, or the mixed case below would have no block to differ from the
    // first.
    ASSERT_GE(blocks.size(), 2);

    // 0xFFFF stands for the selection of every block.
    grid.Select(0xFFFF, 0, 0);
    // An empty list drops the known states. With nothing reported there is no opposite to work
    // out, so the command must not start anything.
    manager->TakeBlockStates({});
    target->perform(MenuCommand(1206));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_BYPASS_ALL_BLOCKS)) << "no block state is known yet";

    struct Case
    {
        juce::uint32 firstReports;
        juce::uint32 othersReport;
        juce::uint32 sent;
    };
    // In the last row the first block is engaged and the others are bypassed. They do not all
    // report bypassed, so the value sent is 1 and all of them end up bypassed.
    const Case cases[] = { { 0, 0, 1 }, { 1, 1, 0 }, { 0, 1, 1 } };
    for (const auto& c : cases)
    {
        juce::Array<device::BlockStateRecord> records;
        for (const auto id : blocks)
        {
            auto record = devicetest::MakeBlockState(id, 0);
            record.SetWord(20, id == blocks[0] ? c.firstReports : c.othersReport);
            records.add(record);
        }
        // The states have to be in place before the command runs, because the value to send is
        // worked out from them.
        manager->TakeBlockStates(records);
        target->perform(MenuCommand(1206));
        ASSERT_TRUE(manager->Operations().IsRunning(device::OP_BYPASS_ALL_BLOCKS)) << c.firstReports << c.othersReport;
        EXPECT_EQ(manager->Operations().Get(device::OP_BYPASS_ALL_BLOCKS).m_argumentA, c.sent);
        RunAll();
        Device().Emulator().WithState([&](emulator::DeviceState& s) {
            for (const auto id : blocks)
            {
                const auto* block = emulator::FindLiveBlock(s, id);
                // Inside the lambda a failed assert leaves just the lambda, which is enough to
                // keep the null pointer from being used below.
                ASSERT_NE(block, nullptr) << id;
                EXPECT_EQ(block->bypass[(size_t) s.currentScene], c.sent) << id;
            }
        });
    }
}

// "Block Information" (menu, F1, the bar's button) is available with a device and flips the grid's display.
TEST_F(BlockCommands, BlockInformationFlipsTheGridsDisplay)
{
    // Finishes what is still running from the setup before the command's state is asked for.
    RunAll();
    juce::ApplicationCommandInfo info(2512);
    target->getCommandInfo(2512, info);
    EXPECT_EQ(info.flags & juce::ApplicationCommandInfo::isDisabled, 0);
    // The grid double counts the calls, so the second pass shows that the command reaches the grid
    // again and not just the first time.
    for (int times = 1; times <= 2; ++times)
    {
        target->perform(MenuCommand(2512));
        EXPECT_EQ(grid.blockInformationToggles, times);
    }
}

TEST_F(BlockCommands, NextChannelWrapsAround)
{
    // The block reports channel 3, and word 24 says it has 4 channels. The last channel is
    // therefore active, and the next one is channel 0.
    auto record = devicetest::MakeBlockState(commandstest::kAmpBlock, 3);
    record.SetWord(24, 4);
    manager->TakeBlockStates({ record });
    editorEffectId = commandstest::kAmpBlock;
    target->perform(MenuCommand(1207));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_SET_CHANNEL));
    const auto& changes = manager->Operations().Get(device::OP_SET_CHANNEL).m_channelChanges;
    ASSERT_EQ(changes.size(), 1);
    // The entry equals the bare block id, so its channel part is 0. Going on to 4 without wrapping
    // would have left something beside the id.
    EXPECT_EQ(changes[0], (juce::uint64) commandstest::kAmpBlock);
    RunAll();
}

TEST_F(BlockCommands, MovesAskFirstAndPackTheirArguments)
{
    grid.Select(commandstest::kAmpBlock, 2, 3);
    // The first answer is a refusal: the question must appear, and no move may start. The second
    // try gets a yes and goes through.
    prompts.okCancelAnswers = { false };
    target->perform(MenuCommand(1213));
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_MOVE_BLOCK));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.startsWith("Moving Rows or columns moves blocks"));

    prompts.okCancelAnswers = { true };
    target->perform(MenuCommand(1213));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_MOVE_BLOCK));
    // The selected cell is row 2, column 3, which is 2 + 3 * 6 = 20.
    EXPECT_EQ(manager->Operations().Get(device::OP_MOVE_BLOCK).m_cell, 20u);
    EXPECT_EQ(manager->Operations().Get(device::OP_MOVE_BLOCK).m_argumentB, 5u);
    RunAll();

    // The command number is in the low 16 bits and the move is packed above it. 0x5312 splits into
    // 5 for m_argumentB, 3 for the loop limit and 0x12 for the cell, as checked below.
    target->perform(MenuCommand(2001 | (0x5312 << 16)));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_MOVE_BLOCK));
    const auto& op = manager->Operations().Get(device::OP_MOVE_BLOCK);
    EXPECT_EQ(op.m_cell, 0x12u);
    EXPECT_EQ(op.m_loopLimit, 3u);
    EXPECT_EQ(op.m_argumentB, 5u);
    RunAll();
}

TEST_F(BlockCommands, ChannelClipboard)
{
    editorEffectId = commandstest::kAmpBlock;
    target->perform(MenuCommand(2509));
    RunAll();
    // The channel clipboard keeps the type of the block it came from, and a later paste is
    // compared against it.
    EXPECT_EQ(manager->Clipboards().Channel().blockType, 10u);

    // Onto a Cabinet block, or with no block chosen, the clipboard does not fit.
    for (juce::uint16 block : { juce::uint16(62), juce::uint16(0) })
    {
        // The list is cleared on each pass so that the size check counts one prompt per block.
        prompts.shown.clear();
        editorEffectId = block;
        // With the grid selection at 0 as well, the second pass has no block from either source,
        // and it must give the same message as a block of the wrong type.
        grid.selectedEffectId = 0;
        target->perform(MenuCommand(2510));
        ASSERT_EQ(prompts.shown.size(), 1u) << block;
        EXPECT_EQ(prompts.shown[0].title, "Corvane");
        EXPECT_EQ(prompts.shown[0].message, "Unable to complete Paste the channel clipboard.\nThe clipboard does not "
                                            "match the selected block type.");
    }

    editorEffectId = commandstest::kAmpBlock;
    target->perform(MenuCommand(2510));
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_CHANNEL_PASTE));
    // The paste has to finish before the copy to all channels is started on the same block.
    RunAll();
    target->perform(MenuCommand(2511));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_CHANNEL_COPY_TO_ALL));
    EXPECT_EQ(manager->Operations().Get(device::OP_CHANNEL_COPY_TO_ALL).m_argumentA,
              (juce::uint32) commandstest::kAmpBlock);
    RunAll();
}

TEST_F(BlockCommands, ResetAndUndoReachTheirTargets)
{
    grid.Select(commandstest::kAmpBlock, kAmpRow, kAmpColumn);
    target->perform(MenuCommand(1208));
    ASSERT_TRUE(manager->Operations().IsRunning(device::OP_RESET_BLOCK));
    EXPECT_EQ(manager->Operations().Get(device::OP_RESET_BLOCK).m_effectId, commandstest::kAmpBlock);
    RunAll();

    // Without a focused undo panel nothing happens; with one, it undoes and redoes.
    target->perform(MenuCommand(2542));
    // The undo command just before this ran with no window actions set, and it had to do nothing
    // instead of calling an empty function.
    juce::UndoManager undo;
    struct Count : juce::UndoableAction
    {
        explicit Count(int& v) : value(v) {}
        // UndoManager keeps an action only if perform returns true. The value goes from 0 to 1
        // here, back to 0 on undo, where 0 still counts as success, and to 1 again on redo.
        bool perform() override { return ++value > 0; }
        bool undo() override { return --value >= 0; }
        int& value;
    };
    int value = 0;
    // UndoManager takes ownership of the action, so the plain new needs no delete. This call also
    // performs it, which makes the value 1 before the first undo.
    undo.perform(new Count(value));
    commands::WindowActions actions;
    actions.focusedUndoManager = [&undo] { return &undo; };
    target->SetWindowActions(std::move(actions));
    target->perform(MenuCommand(2542));
    EXPECT_EQ(value, 0);
    // The redo works because the undo succeeded; a failed one would have made the manager drop its
    // history.
    target->perform(MenuCommand(2543));
    EXPECT_EQ(value, 1);
}
