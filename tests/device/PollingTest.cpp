#include "WorkerFixture.h"

namespace
{
using device::BlockStateRecord;

struct Publication
{
    bool valid = false;
    device::PresetStateBlock block;
    juce::Array<BlockStateRecord> blocks;

    juce::Array<juce::uint32> BlockIds() const
    {
        juce::Array<juce::uint32> ids;
        for (const auto& record : blocks)
            ids.add(record.EffectId());
        return ids;
    }
};

class PollingConcurrency : public devicetest::WorkerFixture
{
protected:
    // Waits (bounded, real time) until the worker publishes something that satisfies done.
    bool WaitForPublication(device::DeviceManagerThread& worker, const std::function<bool(const Publication&)>& done,
                            Publication& seen)
    {
        const auto end = juce::Time::getMillisecondCounter() + 20000;
        while (juce::Time::getMillisecondCounter() < end)
        {
            Publication now;
            if (worker.PolledState()->TryReadPublishedBlock(now.valid, now.block)
                && worker.PolledState()->TryReadPublishedRecords(now.blocks) && done(now))
            {
                seen = now;
                return true;
            }
            juce::Thread::sleep(1);
        }
        return false;
    }

    void LoadPresetOnDevice(int preset, bool emptyGrid = false)
    {
        Device().Emulator().WithState([=](emulator::DeviceState& state) {
            state.currentPreset = preset;
            state.working = state.presets[(size_t) preset];
            if (emptyGrid)
                state.working.grid = {};
        });
    }

    juce::Array<juce::uint32> ExpectedBlockIds()
    {
        juce::Array<juce::uint32> ids;
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            for (const auto& cell : state.working.grid)
                if (cell.effectId != 0)
                    ids.add(cell.effectId);
        });
        ids.addArray(juce::Array<juce::uint32> { 2, 199, 201 });
        return ids;
    }
};

TEST_F(PollingConcurrency, APresetChangedOnTheDeviceReachesTheModelAtTheNextPoll)
{
    manager->StartInitialization();
    ASSERT_TRUE(RunToEnd(device::OP_INITIALIZATION));
    ASSERT_TRUE(PumpUntil([this] { return manager->CurrentPreset().IsValid(); }));

    LoadPresetOnDevice(9);
    clock.Advance(751); // one state-poll interval
    device::PresetStateBlock block;
    const auto keepPolling = [] { return true; }; // the model takes the worker's state once per transfer interval
    ASSERT_TRUE(PumpUntil([&] { return manager->CurrentPreset().Get(block) && block.presetNumber == 9; }, keepPolling));
    EXPECT_EQ(manager->RecentPresets().List().entries.getFirst(), 9u);
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (const auto id : ExpectedBlockIds())
            {
                BlockStateRecord record;
                if (!manager->CurrentPreset().GetBlockState((juce::uint16) id, record) || record.EffectId() != id)
                    return false;
            }
            return true;
        },
        keepPolling));
}

TEST_F(PollingConcurrency, AChangedStateStartsABlockPollAtOnce)
{
    auto worker = MakeWorker({ 750, 1000000 }); // block polls only on a change
    worker->StartJob(device::JOB_POLL_STATE, 0);
    Publication seen;
    ASSERT_TRUE(WaitForPublication(
        *worker, [](const Publication& p) { return p.valid && !p.blocks.isEmpty(); }, seen));
    EXPECT_EQ(seen.BlockIds(), ExpectedBlockIds());

    LoadPresetOnDevice(3, true);
    clock.Advance(751);
    ASSERT_TRUE(WaitForPublication(
        *worker, [](const Publication& p) { return p.valid && p.block.presetNumber == 3 && p.blocks.size() == 3; },
        seen));
    // An empty grid leaves only the blocks outside it.
    EXPECT_EQ(seen.BlockIds(), juce::Array<juce::uint32>({ 2, 199, 201 }));
}

TEST_F(PollingConcurrency, PausedBlockPollingStillPublishesTheState)
{
    auto worker = MakeWorker();
    worker->PolledState()->SetPollingPaused(false, true);
    worker->StartJob(device::JOB_POLL_STATE, 0);
    Publication seen;
    ASSERT_TRUE(WaitForPublication(
        *worker, [](const Publication& p) { return p.valid; }, seen));
    LoadPresetOnDevice(5);
    clock.Advance(751);
    ASSERT_TRUE(WaitForPublication(
        *worker, [](const Publication& p) { return p.valid && p.block.presetNumber == 5; }, seen));
    EXPECT_TRUE(seen.blocks.isEmpty());
    EXPECT_EQ(Tally().CommandCount(1), 0);
}

TEST_F(PollingConcurrency, AnEndedPollLeavesAnEmptyInvalidPublication)
{
    auto worker = MakeWorker();
    worker->StartJob(device::JOB_POLL_STATE, 0);
    Publication seen;
    ASSERT_TRUE(WaitForPublication(
        *worker, [](const Publication& p) { return p.valid && !p.blocks.isEmpty(); }, seen));
    ASSERT_TRUE(worker->Stop(4000));
    Publication last;
    last.valid = true;
    ASSERT_TRUE(worker->PolledState()->TryReadPublishedBlock(last.valid, last.block));
    ASSERT_TRUE(worker->PolledState()->TryReadPublishedRecords(last.blocks));
    EXPECT_FALSE(last.valid);
    EXPECT_TRUE(last.blocks.isEmpty());
}

TEST_F(PollingConcurrency, ASilentDevicePublishesNoStateAndTheModelKeepsItsBlock)
{
    manager->StartInitialization();
    ASSERT_TRUE(RunToEnd(device::OP_INITIALIZATION));
    ASSERT_TRUE(PumpUntil([this] { return manager->CurrentPreset().IsValid(); }));
    device::PresetStateBlock before;
    ASSERT_TRUE(manager->CurrentPreset().Get(before));

    auto worker = MakeWorker();
    Faults().forcedStatus = 3;
    worker->StartJob(device::JOB_POLL_STATE, 0);
    Publication seen;
    ASSERT_TRUE(WaitForPublication(
        *worker, [](const Publication& p) { return !p.blocks.isEmpty(); }, seen));
    EXPECT_FALSE(seen.valid);
    for (const auto& block : seen.blocks)
        EXPECT_EQ(block.EffectId(), 0u); // failed block queries leave zero records

    clock.Advance(751);
    for (int i = 0; i < 20; ++i)
        manager->Pump();
    device::PresetStateBlock after;
    ASSERT_TRUE(manager->CurrentPreset().Get(after));
    EXPECT_EQ(after.presetNumber, before.presetNumber);
}
}
