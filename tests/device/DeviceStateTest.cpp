/*
 * Drives the device model through its pump with scripted workers and checks what it keeps of
 * polled preset state, parameter replies and NAM lists. A test changes the script or the emulated
 * device, lets the manager pump, then reads the model's stores. Two sources feed those stores:
 * worker results come from the script, while command replies come from the emulator, so a test
 * that needs both must set them to agree. The manual clock moves only where a test advances it,
 * which makes the transfer interval exact.
 */
#include "DeviceTestFixture.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/FloatWord.h"

namespace
{
using devicetest::MakeBlockState;
using devicetest::MakeNamModel;

// The model with fake workers, online and initialised, so that a polling worker publishes.
class DeviceState : public devicetest::DeviceModelFixture
{
protected:
    // A failed assertion here ends the setup, and GoogleTest then skips the test body, so each
    // test may rely on a finished initialization.
    void SetUp() override
    {
        // Comes first because it replaces the manager; an identification done before it would be
        // lost with the old one.
        UseFakeWorkers();
        ASSERT_TRUE(Identify());
        manager->StartInitialization();
        ASSERT_TRUE(RunToEnd(device::OP_INITIALIZATION));
        // The block is filled in only after initialization, which ran with blockValid false. The
        // model therefore still has no valid preset when a test begins, and the test's first Pump
        // takes this one over.
        script.block.presetNumber = 12;
        script.block.cells[0] = { 58, 0 };
        script.block.cells[7] = { 62, 1 };
        script.blockValid = true;
        script.records = { MakeBlockState(58, 2), MakeBlockState(62, 1), MakeBlockState(199, 3),
                           MakeBlockState(77, 1) };
        clock.Advance(101); // past the transfer interval of the take-overs during initialisation
    }

    // Sends one command through the real request queue and pumps until the queue is empty, so the
    // reply has been handled on return. The pumping can also take over polled state, so a script
    // change meant to go with the command must be made before the call. A failed assertion leaves
    // only this helper, not the calling test.
    void SendCommand(juce::uint32 id, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3 = 0)
    {
        comm::SysExCodec codec;
        comm::CommandRecord record;
        record.commandId = id;
        record.arg1 = arg1;
        record.arg2 = arg2;
        record.arg3 = arg3;
        juce::MidiMessage request;
        ASSERT_TRUE(comm::EncodeCommandMessage(codec, request, record));
        manager->Operations().SendRequest(request, 0, 3000);
        ASSERT_TRUE(PumpUntil([this] { return manager->Operations().QueuedRequestCount() == 0; }));
    }

    // Returns 99 when the model knows no channel for the id. The records here use channels 1 to 3,
    // so 99 can't be mistaken for a real answer.
    juce::uint32 ChannelOf(juce::uint16 id)
    {
        juce::uint32 channel = 99;
        return manager->CurrentPreset().GetBlockChannel(id, channel) ? channel : 99;
    }
};

TEST_F(DeviceState, InitializationStartsThePollingJobAndReadsScratchpadCabs)
{
    // Nothing is triggered in the test itself: the script has recorded the workers and jobs since
    // the setup. Each pair is the job code and argument given to StartJob.
    EXPECT_TRUE(script.createdNames.contains("PollingThread"));
    EXPECT_TRUE(script.startedJobs.contains({ 1u, 0u }));
    EXPECT_TRUE(script.startedJobs.contains({ 5u, 0xFFFFFFFEu }));
}

// The tuner's activity pauses both polls of the running polling worker, and of the one a new initialization
// starts while the tuner shows; closing the tuner resumes them.
TEST_F(DeviceState, TunerActivityPausesTheStateAndBlockPolls)
{
    EXPECT_FALSE(manager->PollHolds().IsTunerActive());
    manager->PollHolds().SetTunerActive(true);
    EXPECT_TRUE(manager->PollHolds().IsTunerActive());
    EXPECT_TRUE(script.statePollingPaused);
    EXPECT_TRUE(script.blockPollingPaused);

    // Both flags are cleared so that a true value below can only come from the worker the new
    // initialization creates, not from the earlier call.
    script.statePollingPaused = script.blockPollingPaused = false;
    script.createdNames.clear();
    manager->StartInitialization();
    EXPECT_TRUE(script.createdNames.contains("PollingThread"));
    EXPECT_TRUE(script.statePollingPaused) << "a new polling worker starts paused";
    EXPECT_TRUE(script.blockPollingPaused);

    manager->PollHolds().SetTunerActive(false);
    EXPECT_FALSE(manager->PollHolds().IsTunerActive());
    EXPECT_FALSE(script.statePollingPaused);
    EXPECT_FALSE(script.blockPollingPaused);
}

// The manager window holds the polls as the tuner does; they resume only when neither holds them.
TEST_F(DeviceState, ManagerAndTunerHoldThePollsTogether)
{
    manager->PollHolds().SetManagerActive(true);
    EXPECT_TRUE(script.statePollingPaused);
    EXPECT_TRUE(script.blockPollingPaused);
    // The tuner opens and closes while the manager's hold stays on, so a single shared flag would
    // wrongly resume the polls here.
    manager->PollHolds().SetTunerActive(true);
    manager->PollHolds().SetTunerActive(false);
    EXPECT_TRUE(script.statePollingPaused) << "the tuner closing leaves the manager's hold";
    EXPECT_TRUE(script.blockPollingPaused);
    manager->PollHolds().SetManagerActive(false);
    EXPECT_FALSE(script.statePollingPaused);
    EXPECT_FALSE(script.blockPollingPaused);
}

TEST_F(DeviceState, HeartbeatTakesOverThePolledBlockAndRecords)
{
    EXPECT_FALSE(manager->CurrentPreset().IsValid());
    EXPECT_EQ(ChannelOf(0x400), 99u) << "no channel before a preset is known";
    manager->Pump();
    ASSERT_TRUE(manager->CurrentPreset().IsValid());

    device::BlockStateRecord record;
    ASSERT_TRUE(manager->CurrentPreset().GetBlockState(62, record));
    EXPECT_EQ(record.Channel(), 1u);
    // Record 77 was published, but the scripted cells hold only 58 and 62. Record 199 is kept
    // although it sits in no cell either.
    EXPECT_FALSE(manager->CurrentPreset().GetBlockState(77, record))
        << "a record whose block sits in no cell is dropped";
    ASSERT_TRUE(manager->CurrentPreset().GetBlockState(199, record));
    EXPECT_EQ(record.Channel(), 3u);
    // Dirties the output first, so the comparison below proves that the lookup for id 0 overwrites
    // it with a blank record instead of leaving it alone.
    record.SetWord(16, 5);
    ASSERT_TRUE(manager->CurrentPreset().GetBlockState(0, record));
    EXPECT_EQ(record, device::BlockStateRecord {});

    EXPECT_EQ(ChannelOf(58), 2u);
    EXPECT_EQ(ChannelOf(199), 3u);
    // With a valid preset, ids 0x400 and 1 report channel 0 without a record of their own. The
    // dropped 77 still has no channel.
    EXPECT_EQ(ChannelOf(0x400), 0u);
    EXPECT_EQ(ChannelOf(1), 0u);
    EXPECT_EQ(ChannelOf(77), 99u);
}

TEST_F(DeviceState, TakeOverWaitsForTheIntervalAndSkipsABusyWorker)
{
    manager->Pump();
    // Only the script changes, not the clock, so this Pump falls in the same instant as the last
    // take-over and channel 2 must stay.
    script.records = { MakeBlockState(58, 3) };
    manager->Pump();
    EXPECT_EQ(ChannelOf(58), 2u) << "within the transfer interval";

    clock.Advance(101);
    // The interval has passed now, so the busy worker is the only thing that can keep the old
    // channel.
    script.publishing = true;
    manager->Pump();
    EXPECT_EQ(ChannelOf(58), 2u) << "the worker was publishing";

    clock.Advance(101);
    script.publishing = false;
    manager->Pump();
    EXPECT_EQ(ChannelOf(58), 3u);
}

// The clock stands still after the first Pump, so preset 4 can't arrive by the interval running
// out; the reply to command 39 has to bring the take-over forward.
TEST_F(DeviceState, PresetChangeReplyMakesTheNextHeartbeatTakeOver)
{
    manager->Pump();
    script.block.presetNumber = 4;
    SendCommand(39, 0, 0, 4);
    manager->Pump();
    device::PresetStateBlock block;
    ASSERT_TRUE(manager->CurrentPreset().Get(block));
    EXPECT_EQ(block.presetNumber, 4u);
}

TEST_F(DeviceState, DisconnectStopsPollingAndForgetsTheBlocks)
{
    manager->Pump();
    const auto stopsBefore = script.stops;
    manager->SetOnline(false);
    EXPECT_GT(script.stops, stopsBefore);
    EXPECT_FALSE(manager->CurrentPreset().IsValid());
    device::BlockStateRecord record;
    // Record 199 had channel 3 before the disconnect. The lookup still succeeds afterwards but
    // gives a blank record.
    EXPECT_TRUE(manager->CurrentPreset().GetBlockState(199, record));
    EXPECT_EQ(record, device::BlockStateRecord {});
}

TEST_F(DeviceState, ParameterRepliesAreStoredInTheBlocksChannel)
{
    manager->Pump();
    // Puts block 58 on channel 2 in the emulator as well, matching the polled record, so the
    // replies and the model's current channel agree.
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.working.grid[0] = { 58, 0 };
        state.working.blocks[58].channel.fill(2);
    });

    SendCommand(82, 58, 1, comm::FloatToWord(0.25f));
    effects::ChannelParamValue value;
    ASSERT_TRUE(effects.GetChannelValue(58, 1, 2, value));
    EXPECT_FLOAT_EQ(value.value, 0.25f);
    // Channel 0 has no value, which shows the reply was filed under the block's current channel
    // and not under a default.
    EXPECT_FALSE(effects.GetChannelValue(58, 1, 0, value));

    SendCommand(26, 58, 8);
    ASSERT_TRUE(effects.GetChannelValue(58, 8, 2, value));
    EXPECT_FALSE(value.valueText.isEmpty());

    SendCommand(27, 58, 8);
    ASSERT_TRUE(effects.GetChannelValue(58, 8, 2, value));
    EXPECT_TRUE(value.valueText.isEmpty()) << "the plain value replaced the value with text";
    // The number is the reply word read as a signed integer, not its bits taken as a float.
    EXPECT_EQ(value.value, (float) (juce::int32) value.word32);

    Device().Faults().forcedStatus = 3;
    SendCommand(10, 58, 2, comm::FloatToWord(0.5f));
    // Parameter 2 was not touched before, so a value found here could only come from the refused
    // reply.
    EXPECT_FALSE(effects.GetChannelValue(58, 2, 2, value)) << "a refused reply stores nothing";
}

// The same request is sent twice and only the emulator's flag differs, so the manager must both
// set and clear its own flag from a reply.
TEST_F(DeviceState, EditorRefreshFlagFollowsTheReply)
{
    Device().Emulator().SetDefinitionsChanged(true);
    SendCommand(26, 1, 14654);
    EXPECT_TRUE(manager->GetEditorRefreshFlag());
    Device().Emulator().SetDefinitionsChanged(false);
    SendCommand(26, 1, 14654);
    EXPECT_FALSE(manager->GetEditorRefreshFlag());
}

class NamModels : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        UseFakeWorkers();
        Device().Emulator().SetMarkII(true);
        ASSERT_TRUE(Identify());
        // Makes 257 entries: 0 to 255 fill the slots and the extra one, index 256, becomes the
        // scratchpad.
        for (int slot = 0; slot < 257; ++slot)
            script.namModels.add(MakeNamModel("Model " + juce::String(slot)));
    }

    // True means that the refresh started and ended, not that it succeeded; the outcome is in the
    // operation's m_result.
    bool Refresh()
    {
        if (!manager->Nam().RefreshNamModels())
            return false;
        return RunToEnd(device::OP_REFRESH_NAM_MODELS);
    }
};

TEST_F(NamModels, RefreshTakesTheSlotsAndTheScratchpad)
{
    ASSERT_TRUE(manager->Nam().RefreshNamModels());
    EXPECT_FALSE(manager->Nam().RefreshNamModels()) << "a running refresh is not restarted";
    ASSERT_TRUE(RunToEnd(device::OP_REFRESH_NAM_MODELS));
    EXPECT_EQ(manager->Operations().Get(device::OP_REFRESH_NAM_MODELS).m_result, app::kStateMachineCompleted);
    EXPECT_TRUE(script.startedJobs.contains({ 34u, 0u }));

    juce::Array<device::NamModelInfo> list;
    manager->Nam().GetNamModelList(list);
    // The list holds the 256 slots only, while the lookup by index also accepts 256 for the
    // scratchpad. 257 and -1 are out of range.
    ASSERT_EQ(list.size(), 256);
    device::NamModelInfo info;
    ASSERT_TRUE(manager->Nam().GetNamModelInfo(256, info));
    EXPECT_EQ(info.Name(), "Model 256");
    EXPECT_FALSE(manager->Nam().GetNamModelInfo(257, info));
    EXPECT_FALSE(manager->Nam().GetNamModelInfo(-1, info));

    EXPECT_TRUE(manager->Nam().SetNamScratchpadInfo(MakeNamModel("  Fresh  ")));
    ASSERT_TRUE(manager->Nam().GetNamModelInfo(256, info));
    EXPECT_EQ(info.Name(), "Fresh");
    EXPECT_TRUE(manager->Nam().SetNamModelInfo(3, MakeNamModel("Three")));
    // Index 256 can be read but not written this way; the scratchpad has its own setter.
    EXPECT_FALSE(manager->Nam().SetNamModelInfo(256, MakeNamModel("Past the end")));
    ASSERT_TRUE(manager->Nam().GetNamModelInfo(3, info));
    EXPECT_EQ(info.Name(), "Three");
}

TEST_F(NamModels, NoScratchpadWithoutAnExtraEntry)
{
    // Leaves exactly 256 entries, enough for the slots but none for the scratchpad, which then can
    // be neither read nor set.
    script.namModels.removeLast();
    ASSERT_TRUE(Refresh());
    device::NamModelInfo info;
    EXPECT_FALSE(manager->Nam().GetNamModelInfo(256, info));
    EXPECT_FALSE(manager->Nam().SetNamScratchpadInfo(MakeNamModel("Fresh")));
}

TEST_F(NamModels, FailedJobFailsTheRefreshAndKeepsTheList)
{
    ASSERT_TRUE(Refresh());
    script.succeeds = false;
    // Empties the scripted result too, so a model that took over the failed job's list would end
    // up with 0 entries instead of 256.
    script.namModels.clearQuick();
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(manager->Operations().Get(device::OP_REFRESH_NAM_MODELS).m_result, app::kStateMachineFailed);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.contains("Refresh NAM Models : "));
    juce::Array<device::NamModelInfo> list;
    manager->Nam().GetNamModelList(list);
    EXPECT_EQ(list.size(), 256);
}

TEST_F(NamModels, OlderFirmwareClearsTheList)
{
    ASSERT_TRUE(Refresh());
    Device().Emulator().SetFirmware(32, 0);
    // Going offline and identifying again makes the model read the changed firmware version.
    manager->SetOnline(false);
    manager->Pump();
    ASSERT_TRUE(Identify());
    const auto jobsBefore = script.startedJobs.size();
    // The refresh still runs to its end, but it starts no job and leaves the list empty, although
    // the script still offers 257 models.
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(script.startedJobs.size(), jobsBefore) << "no NAM job below firmware 33";
    juce::Array<device::NamModelInfo> list;
    manager->Nam().GetNamModelList(list);
    EXPECT_TRUE(list.isEmpty());
}
}
