#include <gtest/gtest.h>
#include "HeartbeatOverRig.h"

namespace
{
using mainwindow::Heartbeat;

// The window's side of the heartbeat, recording what it was asked.
struct FakeHost : mainwindow::HeartbeatHost
{
    void UpdateConnectionState(bool connected) override
    {
        states.push_back(connected);
        if (onUpdate)
            onUpdate();
    }
    bool ArePortsHeldElsewhere() const override { return portsHeld; }
    bool IsTransferToolOpen() const override { return toolOpen; }
    bool IsAnyDialogVisible() const override { return dialogVisible; }
    void RefusePause() override { ++refusals; }
    bool IsPausedViewShowing() const override { return pausedShown; }
    void ShowPaused(bool paused) override { pausedShown = paused; }
    void StartJob(int code) override { jobs.push_back(code); }

    std::vector<bool> states;
    std::function<void()> onUpdate;
    bool portsHeld = false;
    bool toolOpen = false;
    bool dialogVisible = false;
    bool pausedShown = false;
    int refusals = 0;
    std::vector<int> jobs;
};

// A heartbeat over an emulated rig, ticked on its manual clocks.
struct Beat
{
    Beat() : heartbeat(LinksOf(rig)) {}

    // The rig's heartbeat links, with its device lock and prompts as well.
    static mainwindow::HeartbeatLinks LinksOf(mwtest::EmulatedRig& r)
    {
        auto links = mwtest::HeartbeatLinksOf(r);
        links.deviceLock = &r.deviceLock;
        links.prompts = &r.prompts;
        return links;
    }

    // Advances the monotonic clock and the wall clock (by the same time unless told) and ticks.
    void TickAfter(juce::int64 ms, juce::int64 wallMs = -1)
    {
        rig.clock.Advance(ms);
        rig.wallClock.Advance(wallMs < 0 ? ms : wallMs);
        heartbeat.Tick(host);
    }

    bool PortsOpen() const { return rig.engine->IsInputOpen() && rig.engine->IsOutputOpen(); }

    mwtest::EmulatedRig rig;
    FakeHost host;
    Heartbeat heartbeat;
};

class HeartbeatFixture : public ::testing::Test, public Beat
{
protected:
    void Connect()
    {
        TickAfter(1001);
        ASSERT_TRUE(PortsOpen());
    }
};

using HeartbeatPorts = HeartbeatFixture;

TEST_F(HeartbeatPorts, FirstOpenOnTheFirstTickThenEveryMoreThanOneSecond)
{
    TickAfter(33);
    EXPECT_TRUE(PortsOpen()) << "the program's counter is far past the first delay";
    EXPECT_TRUE(rig.engine->isThreadRunning());

    // The ports are lost; the next attempt waits more than a second after the last one.
    rig.engine->Disconnect();
    for (int i = 0; i < 30; ++i)
        TickAfter(33);
    EXPECT_FALSE(PortsOpen()) << "990 ms after the last attempt";
    TickAfter(10);
    EXPECT_FALSE(PortsOpen()) << "1000 ms after the last attempt";
    TickAfter(1);
    EXPECT_TRUE(PortsOpen());
    TickAfter(33);
    EXPECT_TRUE(host.states.back()) << "open ports with a running engine are the connected state";
}

// The tick that opens the ports hands them to the device at once, and while the device is identified the ticks
// come sooner, so that each step follows its answer; then they are back at their pace.
TEST_F(HeartbeatPorts, TheOpeningTickConnectsAndIdentificationTicksComeSooner)
{
    EXPECT_EQ(heartbeat.NextTickMs(), Heartbeat::kTickMs);
    TickAfter(33);
    ASSERT_TRUE(PortsOpen());
    ASSERT_EQ(host.states.size(), 1u);
    EXPECT_TRUE(host.states.back()) << "connected on the tick that opened the ports";

    rig.device->SetOnline(true);
    ASSERT_TRUE(rig.device->Operations().IsRunning(device::OP_QUERY_DEVICE_VERSION));
    EXPECT_EQ(heartbeat.NextTickMs(), Heartbeat::kConnectingTickMs);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil(
        [&] { return !rig.device->Operations().IsRunning(device::OP_QUERY_DEVICE_VERSION); },
        [&] {
            TickAfter(heartbeat.NextTickMs());
            rig.WaitForAnswers();
        }));
    EXPECT_EQ(heartbeat.NextTickMs(), Heartbeat::kTickMs);
}

TEST_F(HeartbeatPorts, ClockGapOfTenSecondsCountsAsSleep)
{
    struct Case
    {
        juce::int64 wallGapMs;
        bool sleep;
    };
    const Case cases[] = { { 9000, false }, { 10000, false }, { 10001, true }, { 10033, true } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.wallGapMs);
        Beat beat;
        beat.TickAfter(1001);
        ASSERT_TRUE(beat.PortsOpen());

        beat.TickAfter(33, c.wallGapMs);
        EXPECT_EQ(!beat.PortsOpen(), c.sleep) << "a sleep disconnects the engine";
        if (!c.sleep)
            continue;
        beat.TickAfter(5000);
        EXPECT_FALSE(beat.PortsOpen()) << "5000 ms after the sleep";
        beat.TickAfter(1);
        EXPECT_TRUE(beat.PortsOpen()) << "reopened more than 5000 ms after the sleep";
    }
}

// A modal loop opened inside a tick (an alert, a chooser) holds the ticks it runs back, but the computer is awake
// all the while: however long it stands open, the ports stay open.
TEST_F(HeartbeatPorts, AModalLoopInsideATickIsNoSleep)
{
    Connect();
    bool inLoop = false;
    host.onUpdate = [&] {
        if (inLoop)
            return;
        const juce::ScopedValueSetter<bool> loop(inLoop, true);
        for (juce::int64 open = 0; open <= 2 * mainwindow::PortRetrySchedule::kSleepGapMs; open += Heartbeat::kTickMs)
            TickAfter(Heartbeat::kTickMs);
    };
    TickAfter(33);
    host.onUpdate = {};
    TickAfter(33);
    EXPECT_TRUE(PortsOpen()) << "the loop's time was taken for a sleep";
    EXPECT_TRUE(host.states.back());
}

TEST_F(HeartbeatPorts, LeavesPortsAloneWhileAnotherPartHoldsThem)
{
    host.portsHeld = true;
    TickAfter(5000);
    EXPECT_FALSE(PortsOpen());

    host.portsHeld = false;
    Connect();
    host.portsHeld = true;
    TickAfter(33, 20000);
    EXPECT_TRUE(PortsOpen()) << "no sleep handling while the picker probes";
}

TEST_F(HeartbeatPorts, NoInputNameOpensOnlyTheOutput)
{
    rig.settings->m_midiIn = "<< none >>";
    TickAfter(1001);
    EXPECT_FALSE(rig.engine->IsInputOpen());
    EXPECT_TRUE(rig.engine->IsOutputOpen());
    EXPECT_TRUE(rig.engine->isThreadRunning());
}

TEST_F(HeartbeatPorts, ForgottenPortsAreNotReopened)
{
    Connect();
    heartbeat.ForgetPorts();
    EXPECT_FALSE(PortsOpen());
    TickAfter(5000);
    EXPECT_FALSE(PortsOpen());
    EXPECT_TRUE(rig.settings->m_midiIn.isEmpty());
}

TEST_F(HeartbeatPorts, TickReachedFromInsideItselfReturnsAtOnce)
{
    int depth = 0;
    int deepest = 0;
    host.onUpdate = [&] {
        ++depth;
        deepest = juce::jmax(deepest, depth);
        heartbeat.Tick(host); // an alert's modal loop running the timer again
        --depth;
    };
    TickAfter(33);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(host.states.size(), 1u);
}

using HeartbeatPause = HeartbeatFixture;

TEST_F(HeartbeatPause, RefusedWithMessageWhileADialogIsOpen)
{
    Connect();
    host.dialogVisible = true;
    heartbeat.RequestPauseToggle();
    TickAfter(33);
    EXPECT_EQ(host.refusals, 1);
    EXPECT_FALSE(heartbeat.IsPauseToggleRequested());
    EXPECT_FALSE(rig.engine->IsCommPaused());
}

TEST_F(HeartbeatPause, PauseReleasesTheDeviceLockAndResumeTakesItAgain)
{
    Connect();
    ASSERT_TRUE(comm::CheckDeviceInUse(rig.deviceLock, comm::MODEL_KESTREL, "Kestrel Virtual 1", "Kestrel Virtual 1",
                                       rig.engine->GetInProcessPorts(), nullptr));
    heartbeat.RequestPauseToggle();
    TickAfter(33);
    EXPECT_TRUE(rig.engine->IsCommPaused());
    EXPECT_TRUE(host.pausedShown);
    EXPECT_EQ(rig.deviceLock, nullptr);
    TickAfter(33);
    for (const auto period : rig.settings->m_refreshPeriodsMs)
        EXPECT_EQ(period, 0u);

    heartbeat.RequestPauseToggle();
    TickAfter(33);
    EXPECT_FALSE(rig.engine->IsCommPaused());
    EXPECT_FALSE(host.pausedShown);
    EXPECT_NE(rig.deviceLock, nullptr);
    TickAfter(33);
    EXPECT_GT(rig.settings->m_refreshPeriodsMs[0], 0u) << "the tick after the resume polls again";
}

TEST_F(HeartbeatPause, PortsGoneWhilePausedHideTheOverlayAndResume)
{
    Connect();
    heartbeat.RequestPauseToggle();
    TickAfter(33);
    ASSERT_TRUE(host.pausedShown);
    rig.engine->Disconnect();
    rig.engine->SetCommPaused(true);
    TickAfter(33);
    EXPECT_FALSE(host.pausedShown);
    EXPECT_FALSE(rig.engine->IsCommPaused());
}

TEST_F(HeartbeatPause, PollIntervalsAreOffWhileBusy)
{
    rig.settings->m_refreshSuspendCount = 1;
    TickAfter(33);
    for (const auto period : rig.settings->m_refreshPeriodsMs)
        EXPECT_EQ(period, 0u);
    rig.settings->m_refreshSuspendCount = 0;
    TickAfter(33);
    EXPECT_EQ(rig.settings->m_refreshPeriodsMs[0], 750u);
    EXPECT_EQ(rig.settings->m_refreshPeriodsMs[1], 500u);
}

// While the transfer tool runs over the editor it drives the ports and the editor polls nothing; once it has
// closed, the polls come back.
TEST_F(HeartbeatPause, TransferToolOpenLeavesPortsAndPollsAlone)
{
    host.toolOpen = true;
    TickAfter(5000);
    EXPECT_FALSE(PortsOpen()) << "the tool reopens its own ports";
    for (const auto period : rig.settings->m_refreshPeriodsMs)
        EXPECT_EQ(period, 0u);
    host.toolOpen = false;
    TickAfter(33);
    EXPECT_TRUE(PortsOpen());
    EXPECT_EQ(rig.settings->m_refreshPeriodsMs[0], 750u);
}

using HeartbeatJobs = HeartbeatFixture;

TEST_F(HeartbeatJobs, UpdateCheckQueuedOnceAndStartedWhenNoneRuns)
{
    heartbeat.QueueUpdateCheck();
    heartbeat.QueueUpdateCheck();
    EXPECT_EQ(heartbeat.GetJobQueue().size(), 1);
    TickAfter(33);
    EXPECT_EQ(host.jobs, std::vector<int> { Heartbeat::kUpdateCheckJob });
    heartbeat.QueueUpdateCheck();
    TickAfter(33);
    EXPECT_EQ(host.jobs.size(), 1u) << "not while the first check runs";
    heartbeat.FinishJob(Heartbeat::kUpdateCheckJob);
    TickAfter(33);
    EXPECT_EQ(host.jobs.size(), 2u);
    heartbeat.ClearJobs();
    EXPECT_EQ(heartbeat.GetCurrentJob(), 0);
}

// A menu request queues its code once beside the background check; one job runs at a time, in order.
TEST_F(HeartbeatJobs, RequestedJobsQueueOnceAndRunInTurn)
{
    heartbeat.QueueJob(2);
    heartbeat.QueueUpdateCheck();
    heartbeat.QueueJob(2);
    EXPECT_EQ(heartbeat.GetJobQueue(), juce::Array<int>({ 2, Heartbeat::kUpdateCheckJob }));
    TickAfter(33);
    TickAfter(33);
    EXPECT_EQ(host.jobs, std::vector<int> { 2 });
    heartbeat.FinishJob(Heartbeat::kUpdateCheckJob); // not the current one: nothing changes
    TickAfter(33);
    EXPECT_EQ(host.jobs, std::vector<int> { 2 });
    heartbeat.FinishJob(2);
    TickAfter(33);
    EXPECT_EQ(host.jobs, std::vector<int>({ 2, Heartbeat::kUpdateCheckJob }));
}
}
