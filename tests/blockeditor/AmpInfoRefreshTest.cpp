#include "mainwindow/LiveRefreshRig.h"
#include "blockeditor/ampinfo/AmpInfoReads.h"
#include "device/undo/BlockValueQueryLink.h"
#include "emulator/BlockChangeCounters.h"
#include "mainwindow/requests/VisitSlot.h"

namespace ampinforefresh
{
using namespace blockeditor::ampinfo;
using mainwindow::requests::VisitSlot;
using mwtest::LiveRefresh;

// The block set's query link, counting the counter replies that reach it.
struct CountingQueryLink : device::BlockValueQueryLink
{
    using device::BlockValueQueryLink::BlockValueQueryLink;
    // The base class still gets the reply after it is counted, so the counting leaves the reads'
    // behaviour as it is.
    void ApplyCounterReply(uint16_t id, uint32_t counter) override
    {
        ++counterReplies;
        device::BlockValueQueryLink::ApplyCounterReply(id, counter);
    }
    int counterReplies = 0;
};

// The amp info pop-up's reads on the heartbeat, with their own device conversation, counting what they send and
// what comes back.
class AmpInfoVisitDouble : public visits::PanelVisit
{
public:
    // The link is built from the block set inside m_reads, so m_reads has to be declared before
    // m_link. The conversation then gets a pointer to that link and hands each dump's effect id
    // back to the reads.
    AmpInfoVisitDouble(const comm::CommContext& context, device::NexoDeviceManager& model, const app::Clock& clock)
        : m_conversation(context), m_model(model), m_reads(visits::CounterSupportOf(&model), clock),
          m_link(m_reads.Blocks())
    {
        m_conversation.SetBlockValueQueries(&m_link);
        m_conversation.Replies().blockDump.Register(
            [this](juce::uint16 effectId, const comm::BlockDumpImage&, const juce::MemoryBlock&) {
                m_reads.Received(effectId);
                ++received;
            });
    }

    void VisitConnected(const visits::VisitTick& tick) override
    {
        // One pass reports both the blocks it asked for and those the preset does not use. The
        // tallies add up over passes, so notUsed can exceed the number of amps.
        const auto pass = m_reads.Poll(tick.nowMs, tick.intervals.panelPollMs, m_model, true, m_conversation);
        requested += static_cast<int>(pass.read.size());
        notUsed += static_cast<int>(pass.notUsed.size());
        m_conversation.PollTransactions();
    }
    void CollectReplies() override { m_conversation.PollTransactions(); }

    int CountingState() const { return m_reads.Blocks().GetCountingState(); }
    int CounterReplies() const { return m_link.counterReplies; }

    int requested = 0;
    int received = 0;
    int notUsed = 0;

private:
    comm::DeviceConversation m_conversation;
    device::NexoDeviceManager& m_model;
    AmpInfoReads m_reads;
    CountingQueryLink m_link;
};

TEST_F(LiveRefresh, AmpInfoIsReadAgainOnlyWhenTheBlockCounterMoves)
{
    AmpInfoVisitDouble amps(Context(), *rig.device, rig.clock);
    heartbeat.GetRequests().Register(VisitSlot::AmpInfoPopup, &amps);
    StartSession();
    ASSERT_TRUE(TickUntil([&] { return amps.received >= 1 && amps.notUsed >= 3; }));
    EXPECT_EQ(amps.CountingState(), 1) << "firmware 33.02 keeps change counters";

    // Settled: the first read and the one after the first counter reply. Two rounds of counter replies for
    // both amps mean every read the first round asked for has been sent.
    ASSERT_TRUE(TickUntil([&] { return amps.CounterReplies() >= 4; }));
    // With no reply outstanding, the count taken next is a firm base: a read still under way
    // cannot blur the comparison after the idle ticks.
    ASSERT_TRUE(TickUntil([&] { return amps.received == amps.requested; }));
    const int settled = amps.requested;
    EXPECT_LE(settled, 2);
    for (int i = 0; i < 60; ++i)
        Tick();
    EXPECT_EQ(amps.requested, settled) << "nothing changed on the device";

    // The value is changed inside the emulator, not by a command from the editor, so
    // NoteBlockChanged is called to record the change for the counters.
    Emulator().WithState([](emulator::DeviceState& state) {
        auto& amp = state.working.blocks[58];
        amp.values[0][3] = 0.25f;
        emulator::NoteBlockChanged(state, amp);
    });
    ASSERT_TRUE(TickUntil([&] { return amps.requested == settled + 1; }));
    EXPECT_GT(Emulator().Tally().CommandCount(132), 0);
    // The heartbeat was given a pointer to a local object, so it must be taken out before that
    // object goes out of scope.
    heartbeat.GetRequests().Unregister(VisitSlot::AmpInfoPopup, &amps);
}

TEST_F(LiveRefresh, FirmwareBefore1405ReadsAgainOnTime)
{
    // The firmware is set before the session starts, so the reads meet the older version from
    // their first pass.
    Emulator().SetFirmware(14, 4);
    AmpInfoVisitDouble amps(Context(), *rig.device, rig.clock);
    heartbeat.GetRequests().Register(VisitSlot::AmpInfoPopup, &amps);
    StartSession();
    // Four replies can't come from the settling reads alone, which the counter test limits to two,
    // so reaching four shows repeated reading.
    ASSERT_TRUE(TickUntil([&] { return amps.received >= 4; })) << "read again after each reply, without changes";
    EXPECT_EQ(amps.CountingState(), 0);
    heartbeat.GetRequests().Unregister(VisitSlot::AmpInfoPopup, &amps);
}
}
