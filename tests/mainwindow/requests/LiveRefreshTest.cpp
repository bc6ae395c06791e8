#include <gtest/gtest.h>
#include "mainwindow/HeartbeatOverRig.h"
#include "comm/engine/DeviceConversation.h"
#include "device/DeviceOperation.h"
#include "device/OperationRunner.h"
#include "device/undo/BlockValueQueryLink.h"
#include "effects/ReplyValueRules.h"
#include "emulator/BlockChangeCounters.h"
#include "mainwindow/requests/AmpInfoPolls.h"
#include "mainwindow/requests/GridRecordFollower.h"
#include "visits/PollRules.h"

namespace
{
using namespace mainwindow::requests;

// The window's side of the heartbeat: applies the link state and starts the initialization once the device
// is identified, as the window does.
struct SessionHost : mwtest::LinkHost, juce::ChangeListener
{
    explicit SessionHost(device::NexoDeviceManager& model) : mwtest::LinkHost(model)
    {
        m_model.addChangeListener(this);
    }
    ~SessionHost() override { m_model.removeChangeListener(this); }

    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        if (m_model.Operations().CurrentStatus(nullptr, nullptr) == app::kStatusQueryDeviceVersionEnd)
            m_model.OnDeviceIdentified();
    }
};

// The grid's visit as the grid builds it: follows the device model's current-preset record.
struct GridVisitDouble : visits::PanelVisit
{
    explicit GridVisitDouble(device::NexoDeviceManager& model) : m_model(model) {}
    void VisitConnected(const visits::VisitTick&) override
    {
        device::PresetStateBlock block;
        if (!m_model.CurrentPreset().Get(block))
            return;
        switch (m_follower.Take(block, false))
        {
            case GridTake::Rebuild: ++rebuilds; break;
            case GridTake::RestoreSelection: ++restores; break;
            case GridTake::Unchanged: break;
        }
    }
    void CollectReplies() override {}

    device::NexoDeviceManager& m_model;
    GridRecordFollower m_follower;
    int rebuilds = 0;
    int restores = 0;
};

// The block set's query link, counting the counter replies that reach it.
struct CountingQueryLink : device::BlockValueQueryLink
{
    using device::BlockValueQueryLink::BlockValueQueryLink;
    void ApplyCounterReply(uint16_t id, uint32_t counter) override
    {
        ++counterReplies;
        device::BlockValueQueryLink::ApplyCounterReply(id, counter);
    }
    int counterReplies = 0;
};

// The amp info pop-up's visit as the pop-up builds it, with its own device conversation and change set.
class AmpInfoVisitDouble : public visits::PanelVisit
{
public:
    AmpInfoVisitDouble(const comm::CommContext& context, device::NexoDeviceManager& model, const app::Clock& clock)
        : m_conversation(context), m_model(model), m_blocks(visits::CounterSupportOf(&model), clock), m_link(m_blocks)
    {
        m_conversation.SetBlockValueQueries(&m_link);
        m_conversation.Replies().blockDump.Register(
            [this](juce::uint16 effectId, const comm::BlockDumpImage&, const juce::MemoryBlock&) {
                (effectId == kFirstAmpId ? m_firstAmp : m_secondAmp).pending = false;
                ++received;
            });
        m_blocks.Add(kFirstAmpId);
        m_blocks.Add(kSecondAmpId);
    }

    void VisitConnected(const visits::VisitTick& tick) override
    {
        if (m_stamp.Run(tick.nowMs, tick.intervals.panelPollMs))
        {
            device::PresetStateBlock block;
            if (m_model.CurrentPreset().Get(block))
            {
                for (const auto& step : AmpInfoPlan(block.cells, true))
                {
                    auto& state = step.effectId == kFirstAmpId ? m_firstAmp : m_secondAmp;
                    if (!step.present)
                        ++notUsed;
                    else if (m_blocks.IsUpdateDueForId(step.effectId, &state))
                    {
                        visits::MarkSent(state, tick.nowMs);
                        m_conversation.RequestBlockData(step.effectId);
                        ++requested;
                    }
                }
                visits::ClosePass(m_blocks, m_conversation);
            }
        }
        m_conversation.PollTransactions();
    }
    void CollectReplies() override { m_conversation.PollTransactions(); }

    int CountingState() const { return m_blocks.GetCountingState(); }
    int CounterReplies() const { return m_link.counterReplies; }

    int requested = 0;
    int received = 0;
    int notUsed = 0;

private:
    comm::DeviceConversation m_conversation;
    device::NexoDeviceManager& m_model;
    effects::BlockSetCnt m_blocks;
    CountingQueryLink m_link;
    visits::PollStamp m_stamp;
    effects::POLL_STATE m_firstAmp;
    effects::POLL_STATE m_secondAmp;
};

class LiveRefresh : public ::testing::Test
{
protected:
    LiveRefresh() : host(*rig.device), heartbeat(mwtest::HeartbeatLinksOf(rig)) {}

    void Tick()
    {
        rig.clock.Advance(mainwindow::Heartbeat::kTickMs);
        rig.wallClock.Advance(mainwindow::Heartbeat::kTickMs);
        heartbeat.Tick(host);
        rig.WaitForAnswers();
    }

    // Ticks until done() holds: a whole session, with the definitions read from the device, runs inside one wait.
    bool TickUntil(const std::function<bool()>& done)
    {
        return mwtest::EmulatedRig::RunUntil(done, [this] { Tick(); });
    }

    // Connects, identifies and initialises the emulated Kestrel until the current preset is known.
    void StartSession()
    {
        rig.clock.Advance(1001);
        heartbeat.Tick(host);
        ASSERT_TRUE(TickUntil([this] {
            return rig.device->Identity().versionKnown && rig.device->Operations().ActiveCount() == 0
                   && rig.device->CurrentPreset().IsValid();
        }));
    }

    emulator::KestrelEmulator& Emulator() { return rig.backend->Device(1).Emulator(); }

    comm::CommContext Context()
    {
        comm::CommContext context;
        context.engine = rig.engine.get();
        context.device = rig.device.get();
        context.clock = &rig.clock;
        context.prompts = &rig.prompts;
        context.valueRules = effects::ApplyReplyValueRules;
        return context;
    }

    mwtest::EmulatedRig rig;
    SessionHost host;
    mainwindow::Heartbeat heartbeat;
};

TEST_F(LiveRefresh, BlockInsertedOnTheDeviceReachesTheGridRecordWithinOnePoll)
{
    GridVisitDouble grid(*rig.device);
    heartbeat.GetRequests().Register(VisitSlot::Grid, &grid);
    StartSession();
    ASSERT_TRUE(TickUntil([&] { return grid.rebuilds == 1; }));

    // Row 3 of column 1 is empty in the factory presets.
    Emulator().WithState([](emulator::DeviceState& state) {
        state.working.grid[9].effectId = 63;
        emulator::NoteBlockChanged(state, state.working.blocks[63]);
    });
    const int statePollsBefore = Emulator().Tally().CommandCount(46);
    ASSERT_TRUE(TickUntil([&] { return grid.rebuilds == 2; }));
    EXPECT_LE(Emulator().Tally().CommandCount(46), statePollsBefore + 1) << "the first state poll brought it";
    EXPECT_EQ(grid.restores, 0);

    Emulator().WithState([](emulator::DeviceState& state) { state.currentScene = 3; });
    ASSERT_TRUE(TickUntil([&] { return grid.restores == 1; }));
    EXPECT_EQ(grid.rebuilds, 2) << "a scene change keeps the cells";
    heartbeat.GetRequests().Unregister(VisitSlot::Grid, &grid);
}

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
    ASSERT_TRUE(TickUntil([&] { return amps.received == amps.requested; }));
    const int settled = amps.requested;
    EXPECT_LE(settled, 2);
    for (int i = 0; i < 60; ++i)
        Tick();
    EXPECT_EQ(amps.requested, settled) << "nothing changed on the device";

    Emulator().WithState([](emulator::DeviceState& state) {
        auto& amp = state.working.blocks[58];
        amp.values[0][3] = 0.25f;
        emulator::NoteBlockChanged(state, amp);
    });
    ASSERT_TRUE(TickUntil([&] { return amps.requested == settled + 1; }));
    EXPECT_GT(Emulator().Tally().CommandCount(132), 0);
    heartbeat.GetRequests().Unregister(VisitSlot::AmpInfoPopup, &amps);
}

TEST_F(LiveRefresh, FirmwareBefore1405ReadsAgainOnTime)
{
    Emulator().SetFirmware(14, 4);
    AmpInfoVisitDouble amps(Context(), *rig.device, rig.clock);
    heartbeat.GetRequests().Register(VisitSlot::AmpInfoPopup, &amps);
    StartSession();
    ASSERT_TRUE(TickUntil([&] { return amps.received >= 4; })) << "read again after each reply, without changes";
    EXPECT_EQ(amps.CountingState(), 0);
    heartbeat.GetRequests().Unregister(VisitSlot::AmpInfoPopup, &amps);
}
}
