/*
 * Runs the heartbeat against an emulated device and checks that a change made on the device
 * reaches the visit in the grid's slot by polling alone. The visit double passes the device
 * model's current record through a GridRecordFollower and counts its answers, so the test waits on
 * counters instead of a real grid. The counters only grow, and each step builds on the totals of
 * the one before.
 */
#include "mainwindow/LiveRefreshRig.h"
#include "emulator/BlockChangeCounters.h"
#include "mainwindow/requests/GridRecordFollower.h"
#include "mainwindow/requests/VisitSlot.h"

namespace
{
using namespace mainwindow::requests;
using mwtest::LiveRefresh;

// The grid's visit as the grid builds it: follows the device model's current-preset record.
struct GridVisitDouble : visits::PanelVisit
{
    explicit GridVisitDouble(device::NexoDeviceManager& model) : m_model(model) {}
    void VisitConnected(const visits::VisitTick&) override
    {
        device::PresetStateBlock block;
        // Until the model has a preset record there is nothing to compare, and the follower stays
        // without one, so the first real record still counts as a rebuild.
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

TEST_F(LiveRefresh, BlockInsertedOnTheDeviceReachesTheGridRecordWithinOnePoll)
{
    GridVisitDouble grid(*rig.device);
    // Registered before the session starts, so the first rebuild counted is that of the session's
    // first record.
    heartbeat.GetRequests().Register(VisitSlot::Grid, &grid);
    StartSession();
    ASSERT_TRUE(TickUntil([&] { return grid.rebuilds == 1; }));

    // Row 3 of column 1 is empty in the factory presets.
    Emulator().WithState([](emulator::DeviceState& state) {
        // The emulator's own state is edited, with no command from the app, so the app can learn
        // of it only by asking.
        state.working.grid[9].effectId = 63;
        emulator::NoteBlockChanged(state, state.working.blocks[63]);
    });
    // Counted after the edit, so every further poll already sees the new block; more than one
    // would mean that the first had missed it.
    const int statePollsBefore = Emulator().Tally().CommandCount(46);
    ASSERT_TRUE(TickUntil([&] { return grid.rebuilds == 2; }));
    EXPECT_LE(Emulator().Tally().CommandCount(46), statePollsBefore + 1) << "the first state poll brought it";
    EXPECT_EQ(grid.restores, 0);

    Emulator().WithState([](emulator::DeviceState& state) { state.currentScene = 3; });
    ASSERT_TRUE(TickUntil([&] { return grid.restores == 1; }));
    EXPECT_EQ(grid.rebuilds, 2) << "a scene change keeps the cells";
    // The visit lives on this test's stack while the heartbeat belongs to the fixture, so it is
    // taken out before it goes.
    heartbeat.GetRequests().Unregister(VisitSlot::Grid, &grid);
}
}
