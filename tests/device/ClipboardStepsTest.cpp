/*
 * Drives the clipboard operations with scripted workers in place of real device jobs. The script
 * supplies what a copy job yields and records which jobs were started and what a paste was given.
 * A copy moves data from the script into the model's clipboards once its operation completes, and
 * a paste moves it from there, or from a record passed by the caller, back to the script. The job
 * numbers and packed arguments in startedJobs show that the right work was requested.
 */
#include "DeviceTestFixture.h"

namespace
{
effects::BlockRecord NamedBlock(const juce::String& name, juce::uint16 id)
{
    effects::BlockRecord record;
    record.name = name;
    record.blockId = id;
    return record;
}

class ClipboardSteps : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        UseFakeWorkers();
        ASSERT_TRUE(Identify());
    }

    // Starts the operation the way its panel does and runs it to the end.
    void Run(int number, const std::function<void(device::PresetStateMachine&)>& arguments = {})
    {
        // Arguments are set after Start and still reach the job, because the job is started only
        // while RunToEnd steps the operation: effect 70 appears in startedJobs as { 13, 70 }.
        auto& op = manager->Operations().Get(number);
        manager->Operations().Start(&op);
        if (arguments)
            arguments(op);
        ASSERT_TRUE(RunToEnd(number));
        // The expected result follows the script, so the same helper serves copies that are meant
        // to fail.
        EXPECT_EQ(op.m_result, script.succeeds ? app::kStateMachineCompleted : app::kStateMachineFailed);
    }
};

TEST_F(ClipboardSteps, CopiesFillTheClipboardsAndPastesHandThemOver)
{
    script.blocks = { NamedBlock("Drive", 70), NamedBlock("Delay", 78) };
    Run(device::OP_BLOCK_COPY, [](auto& op) { op.m_effectId = 70; });
    EXPECT_EQ(manager->Clipboards().Block().name, "Drive");
    EXPECT_TRUE(script.startedJobs.contains({ 13u, 70u }));

    Run(5, [](auto& op) { op.m_effectId = 70; }); // library query
    juce::OwnedArray<effects::BlockRecord> copies;
    // The library query fills a list separate from the single block clipboard, and the copies
    // handed out belong to the caller's array.
    manager->Clipboards().CopyBlocks(copies);
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[1]->name, "Delay");

    Run(device::OP_CHANNEL_COPY, [](auto& op) {
        op.m_effectId = 70;
        op.m_channel = 2;
    });
    EXPECT_EQ(manager->Clipboards().Channel().channel, 2u);
    EXPECT_TRUE(manager->Clipboards().Channel().channelFlag);

    // Source and target channels are kept apart: the record still carries channel 2, where it was
    // copied, while the job argument holds target channel 3 above the effect id, (3 << 16) | 70 =
    // 196678.
    manager->PasteChannel(70, 3, nullptr, 0);
    ASSERT_TRUE(RunToEnd(device::OP_CHANNEL_PASTE));
    ASSERT_TRUE(script.givenPasteRecord.has_value());
    EXPECT_EQ(script.givenPasteRecord->channel, 2u);
    EXPECT_TRUE(script.startedJobs.contains({ 15u, (3u << 16) | 70u }));

    // A block passed by the caller takes precedence over the clipboard, which still holds "Drive"
    // at this point.
    const auto own = NamedBlock("Own", 70);
    manager->PasteBlock(70, &own, 0);
    ASSERT_TRUE(RunToEnd(device::OP_BLOCK_PASTE));
    EXPECT_EQ(script.givenPasteRecord->name, "Own");
    EXPECT_TRUE(script.startedJobs.contains({ 14u, 70u }));
}

TEST_F(ClipboardSteps, LayoutsAndSwitchesRoundTrip)
{
    device::FcLayoutRecord layout;
    layout.name = "Live";
    layout.switches[3].tap.name = "Boost";
    script.layouts = { layout };
    device::FcSwitchRecord fcSwitch;
    fcSwitch.presetOverride = 5;
    script.switches = { fcSwitch };

    Run(48, [](auto& op) { op.m_argumentA = 2; });
    ASSERT_EQ(manager->Clipboards().Layouts().size(), 1);
    EXPECT_EQ(manager->Clipboards().Layouts()[0].switches[3].tap.name, "Boost");
    // What a paste sends is staged separately from what was copied, so the copied layouts are set
    // explicitly before operation 49 runs.
    manager->Clipboards().SetLayoutsToPaste(manager->Clipboards().Layouts());
    Run(49);
    ASSERT_TRUE(script.givenLayouts.has_value());
    EXPECT_EQ((*script.givenLayouts)[0].name, "Live");

    // Both operations fill the same switch clipboard. The size is still 1 after the second run, so
    // a copy replaces the earlier contents and does not append to them.
    for (const int copy : { 51, 55 })
    {
        Run(copy);
        ASSERT_EQ(manager->Clipboards().Switches().size(), 1);
        EXPECT_EQ(manager->Clipboards().Switches()[0].presetOverride, 5);
    }
    manager->Clipboards().SetSwitchesToPaste(manager->Clipboards().Switches());
    Run(56);
    ASSERT_TRUE(script.givenSwitches.has_value());
    EXPECT_EQ((*script.givenSwitches)[0].presetOverride, 5);

    // Reset leaves a switch's preset override at -1 rather than 0.
    layout.Reset();
    EXPECT_TRUE(layout.name.isEmpty());
    EXPECT_EQ(layout.switches[3].presetOverride, -1);
}

TEST_F(ClipboardSteps, FailedCopyKeepsTheClipboard)
{
    script.blocks = { NamedBlock("Drive", 70) };
    Run(device::OP_BLOCK_COPY, [](auto& op) { op.m_effectId = 70; });
    // The second copy offers a different name but its job fails. Finding "Drive" afterwards proves
    // that the clipboard is replaced only by a copy that succeeded.
    script.blocks = { NamedBlock("Half", 70) };
    script.succeeds = false;
    Run(device::OP_BLOCK_COPY, [](auto& op) { op.m_effectId = 70; });
    EXPECT_EQ(manager->Clipboards().Block().name, "Drive");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.contains("Block Copy : block_copy_to_clipboard"));
}

TEST_F(ClipboardSteps, PasteOfARefusedBlockIsSkipped)
{
    Device().Faults().forcedStatus = 9; // every availability check is refused
    manager->InsertBlockAt(0, 70);
    ASSERT_TRUE(RunToEnd(device::OP_INSERT_BLOCK));
    // With the fault lifted the device would accept the block again, so the skipped paste below
    // must come from the refusal the model remembered.
    Device().Faults().Clear();
    EXPECT_TRUE(manager->EffectIds().RefusedIds().contains(70));

    const auto jobs = script.startedJobs.size();
    // The last argument turns the check against refused ids on or off. With 1 the operation still
    // ends but starts no job; with 0 the same block adds exactly one.
    manager->PasteBlock(70, nullptr, 1);
    ASSERT_TRUE(RunToEnd(device::OP_BLOCK_PASTE));
    EXPECT_EQ(script.startedJobs.size(), jobs) << "the refused block is not pasted";
    manager->PasteBlock(70, nullptr, 0);
    ASSERT_TRUE(RunToEnd(device::OP_BLOCK_PASTE));
    EXPECT_EQ(script.startedJobs.size(), jobs + 1) << "without the check the paste runs";
}

TEST_F(ClipboardSteps, PresetAndSceneNamesText)
{
    // The worker's text reaches the clipboard unchanged.
    script.resultText = "001: Clean";
    Run(60);
    EXPECT_EQ(manager->Clipboards().PresetSceneNames(), "001: Clean");
}
}
