/*
 * Checks the worker at three levels: the conversion of block state payloads into records, request
 * calls made directly on the test's thread, and jobs run on the worker's own thread against the
 * emulated device. Results are judged by the emulator's state, its request tally and the worker's
 * lists. Replies that are late or absent depend on the manual clock, so several tests advance it
 * in a loop that is bounded in real time.
 */
#include "WorkerFixture.h"
#include "device/worker/BlockStatePayload.h"
#include "effects/EffectTypes.h"
#include "effects/library/BlockRecord.h"

namespace
{
using device::BlockStateRecord;
using devicetest::WorkerFixture;

// Byte i holds i + 1, so a copied byte tells which offset it came from: offsets 0 to 3 read as the
// little-endian word 0x04030201.
std::vector<juce::uint8> Bytes(size_t size)
{
    std::vector<juce::uint8> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = (juce::uint8)(i + 1);
    return bytes;
}

TEST(WorkerBlockState, CurrentLayoutIsCopied)
{
    const auto payload = Bytes(80);
    BlockStateRecord record;
    device::ConvertBlockStatePayload(payload.data(), payload.size(), record);
    EXPECT_TRUE(std::equal(payload.begin(), payload.end(), record.bytes.begin()));
}

TEST(WorkerBlockState, OlderLayoutIsWidenedFieldByField)
{
    auto payload = Bytes(56);
    // This byte is signed in the older layout. Widening it must extend the sign and give
    // 0xFFFFFFFE, where a plain unsigned widening would give 254.
    payload[54] = 0xFE; // -2
    BlockStateRecord record;
    device::ConvertBlockStatePayload(payload.data(), payload.size(), record);
    EXPECT_EQ(record.Word(0), 0x04030201u);
    // Four single bytes at 48 to 51 become the words at 4, 8, 12 and 16. Byte 48 holds 49, so
    // Word(4) must be 49.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(record.Word(4 + 4 * i), payload[48 + i]);
    EXPECT_EQ(record.Word(20), payload[52]);
    EXPECT_EQ(record.Word(24), payload[53]);
    EXPECT_EQ(record.Word(28), 0x08070605u); // the parameter count sits where the current layout has it
    // The 40 bytes at 8 to 47 move unchanged to 32 to 71, right before the signed word at 72.
    EXPECT_TRUE(std::equal(payload.begin() + 8, payload.begin() + 48, record.bytes.begin() + 32));
    EXPECT_EQ((juce::int32) record.Word(72), -2);
    EXPECT_EQ(record.Word(76), payload[55]);
}

TEST(WorkerBlockState, OtherLengthsLeaveAZeroRecord)
{
    // The lengths lie on either side of the two accepted sizes, 56 and 80, with the empty payload
    // added, whose data pointer may be null.
    for (const size_t size : { size_t { 0 }, size_t { 55 }, size_t { 57 }, size_t { 79 }, size_t { 81 } })
    {
        const auto payload = Bytes(size);
        BlockStateRecord record;
        // Dirtied first, so that the comparison with a new record proves the conversion clears it
        // instead of just leaving it alone.
        record.bytes.fill(0xAA);
        device::ConvertBlockStatePayload(payload.data(), payload.size(), record);
        EXPECT_EQ(record.bytes, BlockStateRecord().bytes) << size;
    }
}

class Worker : public WorkerFixture
{
};

TEST_F(Worker, RequestRoutinesChangeAndReadTheDevice)
{
    auto worker = MakeWorker();
    ASSERT_TRUE(worker->ChangePreset(7));
    int preset = -1;
    // Read from the emulator itself, so the check does not rest on the worker's own idea of the
    // preset.
    Device().Emulator().WithState([&](emulator::DeviceState& state) { preset = state.currentPreset; });
    EXPECT_EQ(preset, 7);

    ASSERT_TRUE(worker->QueryCurrentState(true));
    device::PresetStateBlock block;
    const auto raw = worker->GetHeldState();
    ASSERT_TRUE(device::PresetStateBlock::Parse(raw.data(), raw.size(), block));
    EXPECT_EQ(block.presetNumber, 7u);

    // Taken after the first query, so an unchanged total shows that the second one was answered
    // from the held block.
    const auto requests = Tally().Total();
    EXPECT_TRUE(worker->QueryCurrentState(false));
    EXPECT_EQ(Tally().Total(), requests); // a held block is not asked for again

    juce::uint16 effectId = 0;
    // Empty cells and shunts are passed over, since the channel calls below need a real block. The
    // assertion after the loop stops the test if the preset has none.
    for (const auto& cell : block.cells)
        if (cell.effectId != 0 && !effects::IsNamedShuntId(cell.effectId))
        {
            effectId = cell.effectId;
            break;
        }
    ASSERT_NE(effectId, 0);
    ASSERT_TRUE(worker->SetBlockChannel(effectId, 2));
    juce::uint32 channel = 0;
    ASSERT_TRUE(worker->QueryBlockChannel(effectId, channel));
    EXPECT_EQ(channel, 2u);
    BlockStateRecord state;
    EXPECT_TRUE(worker->QueryBlockState(effectId, state));
    EXPECT_EQ(state.EffectId(), effectId);
    // Word 28 is the parameter count, so a state without parameters would not pass.
    EXPECT_GT(state.Word(28), 0u);

    worker->SetSceneName(3, "Solo   ");
    juce::String sceneName;
    // The name was sent with trailing spaces, and the comparison trims it, so padding kept by the
    // device does not matter.
    Device().Emulator().WithState([&](emulator::DeviceState& s) { sceneName = s.working.sceneNames[3]; });
    EXPECT_EQ(sceneName.trim(), "Solo");
}

TEST_F(Worker, FailedRequestsLeaveTheOutputsAlone)
{
    auto worker = MakeWorker();
    // The emulator now answers with a failure status. Nothing advances the manual clock here, so
    // the calls below fail on a reply and not on a time-out.
    Faults().forcedStatus = 5;
    juce::uint32 channel = 9;
    EXPECT_FALSE(worker->QueryBlockChannel(2, channel));
    EXPECT_EQ(channel, 9u);
    float value = 1.5f;
    juce::String text = "kept";
    EXPECT_FALSE(worker->GetParamValue(2, 0, value, text));
    EXPECT_EQ(value, 1.5f);
    EXPECT_EQ(text, "kept");
    // Unlike the outputs above, this one is reset on failure: 4 goes in and 0 comes out.
    juce::uint32 modifier = 4;
    EXPECT_FALSE(worker->GetModifierId(2, 0, modifier));
    EXPECT_EQ(modifier, 0u);
    BlockStateRecord record;
    const auto before = Tally().CommandCount(1);
    EXPECT_FALSE(worker->QueryBlockState(2, record));
    EXPECT_EQ(Tally().CommandCount(1), before + 2); // one more try after a failure
    EXPECT_FALSE(worker->QueryCurrentState(true));
    EXPECT_FALSE(worker->IsStateHeld());
}

TEST_F(Worker, CodesWithoutAJobEndWithoutARequest)
{
    for (const juce::uint32 code : { 0u, 6u, 33u, 35u })
    {
        // A new worker per code keeps the runs apart, and the total is taken after its
        // construction, so that only requests of the job itself would show.
        auto worker = MakeWorker();
        const auto requests = Tally().Total();
        ASSERT_TRUE(RunJob(*worker, code));
        EXPECT_EQ(Tally().Total(), requests) << code;
        EXPECT_EQ(worker->GetProgressText(), juce::String()) << code; // empty once ended
    }
}

TEST_F(Worker, AWorkerWithoutAnEngineRunsNothing)
{
    // The engine link is left unset. The job has nothing to send through and must end by itself,
    // with its list still empty and the tally unchanged.
    device::WorkerLinks links;
    links.effects = &store;
    device::KvDeviceManagerThread worker(links, manager->Identity().firmware);
    const auto requests = Tally().Total();
    ASSERT_TRUE(RunJob(worker, device::JOB_READ_PRESET_NAMES));
    EXPECT_TRUE(worker.Lists().m_presetNames.isEmpty());
    EXPECT_EQ(Tally().Total(), requests);
}

TEST_F(Worker, ARequestFailingWhileDisconnectedStopsTheJob)
{
    auto worker = MakeWorker();
    Device().SetVanished(true);
    engine->CheckDevices();
    worker->StartJob(device::JOB_READ_PRESET_NAMES, 0);
    const auto end = juce::Time::getMillisecondCounter() + 20000;
    // The 5 ms wait also paces the loop. Each turn moves the manual clock past the request's
    // time-out and wakes the engine, which has to run to see that the time has moved.
    while (!worker->waitForThreadToExit(5) && juce::Time::getMillisecondCounter() < end)
    {
        clock.Advance(1001); // the unanswered request times out
        engine->notify();
    }
    // The loop can also end at its 20 second limit, so the end of the job is asserted separately.
    ASSERT_FALSE(engine->IsConnected());
    ASSERT_FALSE(worker->IsRunning());
    EXPECT_TRUE(worker->Lists().m_presetNames.isEmpty()); // stopped after its first request
}

TEST_F(Worker, AStoppedEngineEndsTheJob)
{
    auto worker = MakeWorker();
    // Stopped before the job begins: its first request cannot be answered, and the job has to end
    // instead of waiting for a reply.
    engine->Stop();
    ASSERT_TRUE(RunJob(*worker, device::JOB_READ_PRESET_NAMES));
    EXPECT_TRUE(worker->Lists().m_presetNames.isEmpty());
}

TEST_F(Worker, HandOverActsOnlyWhileStopped)
{
    auto worker = MakeWorker({ 0, 0 });
    effects::BlockRecord record;
    record.index = 3;
    // The polling job goes on until it is stopped, which keeps the worker running while the
    // setters below are called.
    worker->StartJob(device::JOB_POLL_STATE, 0);
    // During a job the lists belong to the worker's thread, so these setters must drop what they
    // are given. The checks come after Stop, when the lists can be read without a race.
    worker->Lists().SetBlockRecord(record);
    juce::Array<juce::uint64> connections { 1, 2 };
    worker->Lists().SetConnectionList(connections);
    const device::FcLayoutList layouts { device::FcLayoutRecord {} };
    const device::FcSwitchList switches { device::FcSwitchRecord {}, device::FcSwitchRecord {} };
    worker->Lists().SetLayouts(layouts);
    worker->Lists().SetSwitches(switches);
    ASSERT_TRUE(worker->Stop(4000));
    EXPECT_TRUE(worker->Lists().m_blockList.isEmpty());
    EXPECT_TRUE(worker->Lists().m_connectionList.isEmpty());
    EXPECT_TRUE(worker->Lists().GetLayouts().isEmpty());
    EXPECT_TRUE(worker->Lists().GetSwitches().isEmpty());

    // With the worker stopped the setters take effect. The paste record comes back from
    // GetBlockRecords, and its index 3 tells it from a new record, whose index is 0.
    worker->Lists().SetPasteRecord(record);
    worker->Lists().SetLayouts(layouts);
    worker->Lists().SetSwitches(switches);
    const auto all = worker->Lists().GetBlockRecords();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front().index, 3);
    EXPECT_EQ(worker->Lists().GetLayouts().size(), 1);
    EXPECT_EQ(worker->Lists().GetSwitches().size(), 2);
}

TEST_F(Worker, OutputBlocksComeFromTheHeldState)
{
    // Cells 10 to 40 hold 43, 42, 43 and 46, and the expected answer is 43, 42. The order is that
    // of the grid, the repeated 43 is listed once, and 46 does not count as an output.
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.working.grid = {};
        state.working.grid[10].effectId = 43;
        state.working.grid[20].effectId = 42;
        state.working.grid[30].effectId = 43;
        state.working.grid[40].effectId = 46;
    });
    auto worker = MakeWorker();
    // The 99 is there to be removed: without a held state the call must empty the caller's list,
    // not leave its old content.
    juce::Array<juce::uint32> outputs { 99 };
    worker->GetOutputBlockIds(outputs);
    EXPECT_TRUE(outputs.isEmpty());
    ASSERT_TRUE(worker->QueryCurrentState(true));
    worker->GetOutputBlockIds(outputs);
    EXPECT_EQ(outputs, juce::Array<juce::uint32>({ 43, 42 }));
}

class WorkerConcurrency : public WorkerFixture
{
};

TEST_F(WorkerConcurrency, StoppingInTheMiddleOfAJobReturns)
{
    auto worker = MakeWorker();
    Faults().replyDelayMs = 1000; // each reply waits until the clock moves on
    worker->StartJob(device::JOB_READ_PRESET_NAMES, 0);
    const auto end = juce::Time::getMillisecondCounter() + 20000;
    // A reply needs a simulated second, so the requests go through one at a time. Three of them
    // put the job well inside its run before it is stopped.
    while (Tally().CommandCount(42) < 3 && juce::Time::getMillisecondCounter() < end)
    {
        clock.Advance(1000);
        juce::Thread::sleep(1);
    }
    ASSERT_TRUE(worker->Stop(4000));
    // Fewer than 512 names shows that the job was cut short and had not simply finished before the
    // stop.
    EXPECT_LT(worker->Lists().m_presetNames.size(), 512);
    EXPECT_EQ(worker->GetProgressText(), juce::String());
}

TEST_F(WorkerConcurrency, StoppingWhileTheDeviceIsSilentReturns)
{
    auto worker = MakeWorker();
    Faults().dropReplies = true;
    worker->StartJob(device::JOB_READ_PRESET_NAMES, 0);
    const auto end = juce::Time::getMillisecondCounter() + 20000;
    // Waits until the request has been counted; stopping sooner would not test a worker that is
    // waiting for its reply.
    while (Tally().CommandCount(42) == 0 && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep(1);
    // The request is in flight and, on the manual clock, never times out: the worker gives it up.
    ASSERT_TRUE(worker->Stop(4000));
    EXPECT_TRUE(worker->Lists().m_presetNames.isEmpty());
}

TEST_F(WorkerConcurrency, DeletingARunningWorkerWaitsForIt)
{
    auto worker = MakeWorker();
    worker->StartJob(device::JOB_READ_PRESET_NAMES, 0);
    // The worker's thread still uses the object's members, so destruction has to end the job and
    // wait for the thread before the members go.
    worker.reset();
    auto next = MakeWorker();
    EXPECT_TRUE(next->ChangePreset(1)); // the engine is free for the next worker
}
}
