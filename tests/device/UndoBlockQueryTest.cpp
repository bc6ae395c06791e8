#include "WorkerFixture.h"
#include "comm/engine/DeviceConversation.h"
#include "device/undo/BlockValueQueryLink.h"

namespace
{
// The device conversation's block-value query against the emulated device, gated by the firmware.
class UndoBlockQuery : public devicetest::WorkerFixture
{
protected:
    bool Drain(comm::DeviceConversation& mixIn)
    {
        const auto end = juce::Time::getMillisecondCounter() + 10000;
        while (!mixIn.GetPending().empty() && juce::Time::getMillisecondCounter() < end)
        {
            mixIn.PollTransactions();
            juce::Thread::sleep(1);
        }
        return mixIn.GetPending().empty();
    }
};

TEST_F(UndoBlockQuery, CountersOfDueBlocksAreAskedForAndStored)
{
    effects::BlockSetCnt blocks([this]() -> std::optional<bool> { return manager->Features().SupportsFw1405(); },
                                clock);
    ASSERT_TRUE(manager->Features().SupportsFw1405());
    device::BlockValueQueryLink link(blocks);
    comm::CommContext context;
    context.engine = engine.get();
    context.clock = &clock;
    comm::DeviceConversation mixIn(context);
    mixIn.SetBlockValueQueries(&link);

    device::PresetStateBlock state;
    auto worker = MakeWorker();
    ASSERT_TRUE(worker->QueryCurrentState(true));
    const auto raw = worker->GetHeldState();
    ASSERT_TRUE(device::PresetStateBlock::Parse(raw.data(), raw.size(), state));
    const auto effectId = state.cells[0].effectId != 0 ? state.cells[0].effectId : (juce::uint16) 2;
    blocks.Add(effectId);

    mixIn.QueryBlockValues();
    mixIn.QueryBlockValues(); // still pending: not asked again
    ASSERT_TRUE(Drain(mixIn));
    EXPECT_EQ(Tally().CommandCount(132), 1);
    ASSERT_EQ(blocks.GetEntries().size(), 1u);
    EXPECT_FALSE(blocks.GetEntries()[0].pending);
    EXPECT_NE(blocks.GetEntries()[0].currentCount, 0u);
}

TEST_F(UndoBlockQuery, OldFirmwareAsksForNothing)
{
    effects::BlockSetCnt blocks([]() -> std::optional<bool> { return false; }, clock);
    device::BlockValueQueryLink link(blocks);
    comm::CommContext context;
    context.engine = engine.get();
    comm::DeviceConversation mixIn(context);
    mixIn.SetBlockValueQueries(&link);
    blocks.Add(2);
    mixIn.QueryBlockValues();
    EXPECT_TRUE(mixIn.GetPending().empty());
    mixIn.QueryBlockValues();
    EXPECT_TRUE(mixIn.GetPending().empty());
}
}
