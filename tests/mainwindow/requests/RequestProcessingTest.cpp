#include <gtest/gtest.h>
#include "mainwindow/HeartbeatOverRig.h"
#include "device/DeviceOperation.h"
#include "device/OperationRunner.h"
#include <vector>

namespace
{
using mainwindow::Heartbeat;

// What a test's job worker does; the test changes it at any time.
struct JobScript
{
    bool running = true; // a started job runs until this is cleared
    bool succeeds = true;
    bool stops = true; // a stop request ends the job
    std::vector<int> stopWaits;
    bool started = false;
    bool deleted = false;
    bool deletedWhileRunning = false;
};

class ScriptedJobWorker : public device::DeviceJobWorker
{
public:
    explicit ScriptedJobWorker(JobScript& script) : m_script(script) {}
    ~ScriptedJobWorker() override
    {
        m_script.deleted = true;
        m_script.deletedWhileRunning = IsRunning();
    }

    void StartJob(juce::uint32, juce::uint32) override { m_script.started = true; }
    bool IsRunning() const override { return m_script.started && m_script.running; }
    bool Stop(int timeoutMs) override
    {
        m_script.stopWaits.push_back(timeoutMs);
        if (m_script.stops)
            m_script.running = false;
        return !IsRunning();
    }
    juce::String GetProgressText() const override { return {}; }
    bool Succeeded() const override { return m_script.succeeds; }

private:
    JobScript& m_script;
};

// The Kestrel's device model whose job worker follows a script.
class ScriptedJobModel : public device::KvDeviceManager
{
public:
    ScriptedJobModel(const device::DeviceManagerLinks& links, JobScript& script)
        : device::KvDeviceManager(links), m_script(script)
    {
    }
    std::unique_ptr<device::DeviceJobWorker> CreateDeviceThread(const juce::String& name) override
    {
        if (name.isNotEmpty())
            return device::KvDeviceManager::CreateDeviceThread(name);
        return std::make_unique<ScriptedJobWorker>(m_script);
    }

private:
    JobScript& m_script;
};

// The heartbeat over an emulated Kestrel whose job worker follows a script; time is on the manual clocks.
class RequestProcessing : public ::testing::Test
{
protected:
    RequestProcessing()
    {
        device::DeviceManagerLinks links;
        links.engine = rig.engine.get();
        links.prompts = &rig.prompts;
        links.clock = &rig.clock;
        links.effects = &rig.effects;
        links.configuration = rig.settings.get();
        rig.device = std::make_unique<ScriptedJobModel>(links, script);
        rig.device->AddIdentificationCandidate(comm::MODEL_KESTREL);
        host = std::make_unique<mwtest::LinkHost>(*rig.device);
        heartbeat = std::make_unique<Heartbeat>(mwtest::HeartbeatLinksOf(rig));
    }

    void TickAfter(juce::int64 ms)
    {
        rig.clock.Advance(ms);
        rig.wallClock.Advance(ms);
        heartbeat->Tick(*host);
    }

    bool TickUntil(const std::function<bool()>& done, juce::int64 stepMs = Heartbeat::kTickMs)
    {
        return mwtest::EmulatedRig::RunUntil(done, [this, stepMs] { TickAfter(stepMs); });
    }

    // Opens the ports and lets "Query device version" finish.
    void Identify()
    {
        TickAfter(1001);
        ASSERT_TRUE(TickUntil([this] {
            return rig.device->Identity().versionKnown
                   && !rig.device->Operations().IsRunning(device::OP_QUERY_DEVICE_VERSION);
        }));
        ASSERT_EQ(rig.device->Operations().ActiveCount(), 0);
    }

    // The ports close and stay closed: no port is named any more.
    void Unplug()
    {
        rig.settings->m_midiIn = "<< none >>";
        rig.settings->m_midiOut = "<< none >>";
        rig.engine->Disconnect();
    }

    device::PresetStateMachine& Operation(int number) { return rig.device->Operations().Get(number); }

    void StartSwapScenes()
    {
        auto& swap = Operation(device::OP_SWAP_SCENES);
        swap.m_argumentA = 0x00020004;
        rig.device->Operations().Start(&swap);
    }

    juce::StringArray Alerts() const
    {
        juce::StringArray texts;
        for (const auto& shown : rig.prompts.shown)
            texts.add(shown.message);
        return texts;
    }

    mwtest::EmulatedRig rig;
    JobScript script;
    std::unique_ptr<mwtest::LinkHost> host;
    std::unique_ptr<Heartbeat> heartbeat;
};

TEST_F(RequestProcessing, OneStepPerTickAndOnlyTheOldestOperationAdvances)
{
    Identify();
    auto& scene = Operation(device::OP_CHANGE_SCENE);
    auto& name = Operation(device::OP_SET_PRESET_NAME);
    rig.device->ChangeScene(2);
    rig.device->SetPresetName("Lead");

    int lastSceneStep = scene.m_stepIndex;
    int ticks = 0;
    ASSERT_TRUE(TickUntil([&] {
        ++ticks;
        EXPECT_LE(scene.m_stepIndex - lastSceneStep, 1) << "one step per tick";
        if (scene.m_active)
        {
            EXPECT_EQ(name.m_stepIndex, 0) << "the next operation waits for the oldest";
        }
        lastSceneStep = scene.m_stepIndex;
        return !scene.m_active && !name.m_active;
    }));
    EXPECT_EQ(scene.m_result, app::kStateMachineCompleted);
    EXPECT_EQ(name.m_result, app::kStateMachineCompleted);
    EXPECT_GE(ticks, 6) << "two operations of three steps each";
    EXPECT_TRUE(Alerts().isEmpty());
}

TEST_F(RequestProcessing, FailedStepShowsTheAlertNamingTheOperationAndItsStep)
{
    rig.backend->Device(1).Faults().dropReplies = true;
    TickAfter(1001);
    // Every unanswered request times out on the manual clock.
    ASSERT_TRUE(TickUntil([this] { return !Alerts().isEmpty(); }, 1001));
    const auto& shown = rig.prompts.shown.back();
    EXPECT_EQ(shown.icon, app::UiPrompts::Icon::Warning);
    EXPECT_EQ(shown.title, "Corvane");
    EXPECT_EQ(shown.message, "Communication time-out:\n\nUnable to complete the following communication request: "
                             "Query device version : query_device_version\n\nPlease check the selected ports in the "
                             "Settings / Preferences dialog and try again.");
    EXPECT_FALSE(rig.device->Operations().IsRunning(device::OP_QUERY_DEVICE_VERSION));
    EXPECT_EQ(Operation(device::OP_QUERY_DEVICE_VERSION).m_result, app::kStateMachineFailed);
}

TEST_F(RequestProcessing, StepKindWithoutANameIsShownByItsNumber)
{
    Identify();
    script.running = false;
    script.succeeds = false;
    StartSwapScenes();
    ASSERT_TRUE(TickUntil([this] { return !rig.device->Operations().IsRunning(device::OP_SWAP_SCENES); }));
    ASSERT_EQ(Alerts().size(), 1);
    EXPECT_TRUE(Alerts()[0].contains("request: Swap Scenes : 25 <no user-readable text>\n")) << Alerts()[0];
}

TEST_F(RequestProcessing, DisconnectAbandonsQueuedOperationsWithoutAlert)
{
    Identify();
    const int holdsBefore = rig.settings->m_refreshSuspendCount;
    rig.device->ChangeScene(2);
    rig.device->SetPresetName("Lead");
    rig.device->RequestPresetChange(3);
    ASSERT_EQ(rig.device->Operations().ActiveCount(), 3);
    const std::vector<int> queued { device::OP_CHANGE_SCENE, device::OP_SET_PRESET_NAME, device::OP_CHANGE_PRESET };
    int holding = 0;
    for (const int number : queued)
        holding += Operation(number).m_counted ? 1 : 0;
    ASSERT_GT(holding, 0);
    ASSERT_EQ(rig.settings->m_refreshSuspendCount, holdsBefore + holding) << "each counted operation holds refresh";

    Unplug();
    TickAfter(33);
    EXPECT_EQ(rig.device->Operations().ActiveCount(), 0);
    for (const int number : queued)
    {
        EXPECT_FALSE(Operation(number).m_active) << number;
        EXPECT_EQ(Operation(number).m_result, app::kStateMachineCancelled) << number;
    }
    EXPECT_EQ(rig.settings->m_refreshSuspendCount, holdsBefore) << "every abandoned operation releases its hold";
    EXPECT_TRUE(Alerts().isEmpty());
}

TEST_F(RequestProcessing, RunningWorkerIsNeverDeletedAndIsLookedAtAgainOnLaterTicks)
{
    Identify();
    script.stops = false;
    StartSwapScenes();
    ASSERT_TRUE(TickUntil([this] { return script.started; }));

    Unplug();
    for (int i = 0; i < 3; ++i)
        TickAfter(33);
    EXPECT_FALSE(script.deleted) << "the worker still runs";
    EXPECT_TRUE(rig.device->Operations().IsRunning(device::OP_SWAP_SCENES)) << "its operation waits for it";
    EXPECT_EQ(script.stopWaits, (std::vector<int> { 3000, 0, 0 })) << "one bounded wait, then only looks";

    script.stops = true;
    TickAfter(33);
    EXPECT_TRUE(script.deleted);
    EXPECT_FALSE(script.deletedWhileRunning);
    EXPECT_FALSE(rig.device->Operations().IsRunning(device::OP_SWAP_SCENES));
    EXPECT_EQ(rig.device->Operations().ActiveCount(), 0) << "the ended operation left the list";
    EXPECT_TRUE(Alerts().isEmpty());
}
}
