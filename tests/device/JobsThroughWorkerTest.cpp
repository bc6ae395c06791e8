/*
 * Runs whole editing jobs on a worker thread, with their traffic passing through the engine and
 * the paced multi-message sender to the emulated device. A copy job leaves its result in its
 * worker's Lists; the test hands that to a second worker, which pastes it, and then reads the
 * destination back from the emulator. While a job runs, the test thread has to keep the sender
 * moving and the engine awake, so jobs are started through RunPumping.
 */
#include "WorkerFixture.h"
#include "AmpBlockIds.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "device/jobs/BlockDumpBytes.h"

namespace
{

// The editing jobs on a real worker, through the engine, against the emulated Kestrel.
class JobsThroughWorker : public devicetest::WorkerFixture
{
protected:
    void SetUp() override
    {
        WorkerFixture::SetUp();
        Device().Emulator().WithState([](emulator::DeviceState& s) {
            s.working.grid[30].effectId = kSecondAmp;
            s.working.blocks[kSecondAmp] = emulator::BlockState {};
            // Parameter 1 becomes 0.2, 0.4, 0.6 and 0.8 on the four channels, while the second amp
            // starts from a default block. A paste that does nothing or takes the wrong channel
            // then shows in the values.
            for (size_t channel = 0; channel < 4; ++channel)
                s.working.blocks[kAmp].values[channel][1] = 0.2f * static_cast<float>(channel + 1);
        });
    }

    // Runs one job to its end, stepping the paced sender as the heartbeat would (bounded in real time).
    // With timeOut the clock moves on so that unanswered requests time out.
    bool RunPumping(device::DeviceManagerThread& worker, juce::uint32 code, juce::uint32 argument, bool timeOut = false)
    {
        worker.StartJob(code, argument);
        const auto end = juce::Time::getMillisecondCounter() + kJobLimitMs;
        // The limit is measured in real time, not on the test's clock, so a job that hangs still
        // ends the loop and makes the result false.
        while (worker.isThreadRunning() && juce::Time::getMillisecondCounter() < end)
        {
            auto& sender = engine->GetMultiMsgSender();
            if (sender.IsBusy())
                sender.Step();
            // The clock jumps on every pass, so a request that would have been answered may expire
            // too. Pass timeOut just for jobs expected to fail.
            if (timeOut)
                clock.Advance(1001);
            engine->notify();
            juce::Thread::sleep(1);
        }
        return !worker.isThreadRunning();
    }

    std::vector<uint32_t> Values(juce::uint16 effectId)
    {
        // SysEx data bytes carry seven bits, so the id is split low part first: 200 becomes 72 and
        // 1. The emulator is asked directly, which keeps this reading independent of the worker
        // and engine under test.
        const auto request =
            emutest::Frame(0x1F, { static_cast<uint8_t>(effectId & 0x7F), static_cast<uint8_t>(effectId >> 7) });
        juce::MemoryBlock bytes;
        for (const auto& frame : Device().Emulator().Respond(request))
            bytes.append(frame.data(), frame.size());
        std::vector<uint32_t> values;
        EXPECT_TRUE(device::jobs::ReadBlockDumpValues(bytes, values));
        return values;
    }

    effects::BlockRecord CopyOf(juce::uint16 effectId)
    {
        auto copier = MakeWorker();
        EXPECT_TRUE(RunPumping(*copier, 13, effectId));
        effects::BlockRecord record;
        const auto copied = copier->Lists().GetBlockRecords();
        EXPECT_FALSE(copied.empty());
        // EXPECT_FALSE does not stop the test, so the empty case is tested again before front() is
        // used. The caller then gets a default record.
        if (!copied.empty())
            record.CopyFrom(copied.front());
        return record;
    }

    uint32_t ModifierOf(juce::uint16 effectId, int paramId)
    {
        uint32_t id = 0;
        Device().Emulator().WithState([&](emulator::DeviceState& s) {
            // Modifiers are keyed by block and parameter together. Zero is returned when none is
            // attached, so a real modifier id must not be zero.
            const auto found = s.working.modifiers.find({ effectId, paramId });
            id = found == s.working.modifiers.end() ? 0u : static_cast<uint32_t>(found->second);
        });
        return id;
    }
};
}

TEST_F(JobsThroughWorker, BlockCopyThenPasteReproducesTheBlockInAnotherCell)
{
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        s.working.modifiers[{ kAmp, 1 }] = 7;
        s.working.blocks[7].values[0][1] = 0.3f;
    });
    effects::EffectDefinitionSet definitions;
    auto modifiable = definitions.FindOrAddParamForEffect(kAmp, 1);
    ASSERT_NE(modifiable, nullptr);
    effects::ParamInfo info;
    info.valueWord = 1; // the modifier flag
    modifiable->SetInfo(info);
    store.ReplaceDefinitions(std::move(definitions));

    const auto record = CopyOf(kAmp);
    EXPECT_EQ(record.blockId, kAmp);
    ASSERT_EQ(record.blockDumps.size(), 1u);
    ASSERT_EQ(record.modifiers.size(), 1u);

    auto paster = MakeWorker();
    paster->Lists().SetBlockRecord(record);
    ASSERT_TRUE(RunPumping(*paster, 14, kSecondAmp));
    EXPECT_TRUE(paster->Succeeded());
    EXPECT_EQ(Values(kSecondAmp), Values(kAmp));
    // The paste job chooses which modifier to use, so its id is looked up here instead of being
    // assumed.
    const auto pasted = ModifierOf(kSecondAmp, 1);
    ASSERT_NE(pasted, 0u);
    auto expected = Values(7);
    // Value 8 of a modifier names the block it controls. The pasted modifier must match modifier 7
    // in all but that value, which has to point at the new block.
    expected[8] = kSecondAmp;
    EXPECT_EQ(Values(static_cast<juce::uint16>(pasted)), expected);
    ASSERT_EQ(paster->Lists().m_blockStates.size(), 1);
    EXPECT_EQ(paster->Lists().m_blockStates[0].EffectId(), kSecondAmp);
}

TEST_F(JobsThroughWorker, ChannelPasteWritesOneChannelAndAFailedReadErasesNothing)
{
    auto record = CopyOf(kAmp);
    // The source channel travels in the record, and the destination channel in the upper half of
    // the job argument: channel 3 is pasted onto channel 1.
    record.channel = 3;
    const auto source = Values(kAmp);
    const auto before = Values(kSecondAmp);
    const size_t per = source.size() / 4;
    ASSERT_GT(source.size(), 512u) << "the paste spans three data messages";

    Faults().shortDumps = true;
    auto refused = MakeWorker();
    refused->Lists().SetBlockRecord(record);
    // RunPumping reports that the job ended, not that it succeeded, so true is expected here as
    // well. The clock is moved on so that the wait for the rest of the dump can expire.
    ASSERT_TRUE(RunPumping(*refused, 15, (1u << 16) | kSecondAmp, true));
    Faults().Clear();
    EXPECT_EQ(Values(kSecondAmp), before) << "the destination could not be read: nothing was sent";

    auto paster = MakeWorker();
    paster->Lists().SetBlockRecord(record);
    ASSERT_TRUE(RunPumping(*paster, 15, (1u << 16) | kSecondAmp));
    const auto after = Values(kSecondAmp);
    ASSERT_EQ(after.size(), before.size());
    // A dump holds four equal runs, one per channel. With 200 values per run, index 205 lies in
    // channel 1 and must equal source[605], while an index outside 200 to 399 must be unchanged.
    for (size_t i = 0; i < after.size(); ++i)
        ASSERT_EQ(after[i], i / per == 1 ? source[3 * per + i % per] : before[i]) << i;
}

TEST_F(JobsThroughWorker, FootControllerJobsUseTheDeviceParameters)
{
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        // Switches are numbered twelve to a layout, so layout 2, switch 5 is 12 * 2 + 5 = 29. Its
        // hold value is at 972 + 29 = 1001, and its ring value at 960 + 29 = 989, in a block of
        // the preset instead of the device.
        s.deviceBlocks[199].values[0][29] = 6.0f; // layout 2, switch 5: tap value 1
        s.deviceBlocks[199].values[0][1001] = 8.0f; // hold value 1
        s.working.blocks[200].values[0][989] = 3.0f; // ring value
    });
    auto copier = MakeWorker();
    ASSERT_TRUE(RunPumping(*copier, 20, (2u << 16) | 5u));
    const auto copied = copier->Lists().GetSwitches();
    ASSERT_EQ(copied.size(), 1);
    EXPECT_EQ(copied[0].tap.values[0], 6u);
    EXPECT_EQ(copied[0].hold.values[0], 8u);
    EXPECT_EQ(copied[0].presetOverride, 3);

    auto paster = MakeWorker();
    paster->Lists().SetSwitches(copied);
    ASSERT_TRUE(RunPumping(*paster, 21, (3u << 16) | 7u));
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        // Layout 3, switch 7 gives 43, so the hold value lands on 1015 and the ring value on 1003.
        // Pasting to another layout and switch shows that the indices are worked out afresh.
        const int n = 12 * 3 + 7;
        EXPECT_EQ(s.deviceBlocks[199].values[0][n], 6.0f);
        EXPECT_EQ(s.deviceBlocks[199].values[0][972 + n], 8.0f);
        EXPECT_EQ(s.working.blocks[200].values[0][960 + n], 3.0f);
    });
}

TEST_F(JobsThroughWorker, SceneJobLeavesTheDeviceOnItsStartingScene)
{
    Device().Emulator().WithState([](emulator::DeviceState& s) { s.currentScene = 6; });
    auto worker = MakeWorker();
    // The argument asks for channel 2 of kAmp in all scenes. Starting from scene 6 means that the
    // job has to come back from the last scene it visits.
    ASSERT_TRUE(RunPumping(*worker, 7, (2u << 16) | kAmp));
    Device().Emulator().WithState([](emulator::DeviceState& s) {
        EXPECT_EQ(s.currentScene, 6);
        for (const auto channel : s.working.blocks[kAmp].channel)
            EXPECT_EQ(channel, 2u);
    });
}
