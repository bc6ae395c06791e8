#include "DeviceTestFixture.h"
#include "emulator/DumpWriter.h"

namespace
{
using devicetest::DeviceModelFixture;

class OperationPipeline : public DeviceModelFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(Identify()); }

    juce::MemoryBlock PresetUpload()
    {
        juce::MemoryBlock bytes;
        for (const auto& frame : emulator::BuildPresetDump(16, 0, 9, std::vector<uint16_t>(600, 5)))
            bytes.append(frame.data(), frame.size());
        return bytes;
    }

    juce::String LastAlert() const { return prompts.shown.empty() ? juce::String() : prompts.shown.back().message; }
};

TEST_F(OperationPipeline, OneStepPerPumpAndTheNextOperationWaits)
{
    manager->ChangeScene(2);
    manager->SetPresetName("Lead");
    auto& scene = manager->Operations().Get(device::OP_CHANGE_SCENE);
    auto& name = manager->Operations().Get(device::OP_SET_PRESET_NAME);

    manager->Pump(); // begin step of the first operation publishes its start code
    EXPECT_EQ(scene.m_stepIndex, 1);
    EXPECT_EQ(Status(), 49u);
    manager->Pump(); // the change message goes out; the status-changed hold keeps the step back
    EXPECT_EQ(name.m_stepIndex, 0);

    ASSERT_TRUE(PumpUntil([&] { return !scene.m_active; }));
    EXPECT_EQ(scene.m_result, app::kStateMachineCompleted);
    EXPECT_EQ(name.m_stepIndex, 0); // it has not run a step while the first ran
    EXPECT_EQ(Status(), 50u);

    ASSERT_TRUE(RunToEnd(device::OP_SET_PRESET_NAME));
    EXPECT_EQ(name.m_result, app::kStateMachineCompleted);
    EXPECT_EQ(Status(), 32u);
    int scenes = -1;
    juce::String presetName;
    Device().Emulator().WithState([&](emulator::DeviceState& state) {
        scenes = state.currentScene;
        presetName = state.working.name;
    });
    EXPECT_EQ(scenes, 2);
    EXPECT_EQ(presetName, "Lead");
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(OperationPipeline, StartingARunningOperationIsIgnored)
{
    manager->RequestPresetChange(4);
    manager->RequestPresetChange(5);
    EXPECT_EQ(manager->Operations().ActiveCount(), 1);
    EXPECT_EQ(manager->Operations().Get(device::OP_CHANGE_PRESET).m_argumentB, 4u);
}

TEST_F(OperationPipeline, DroppedReplyFailsWithTheAlertAndChangesNothing)
{
    Device().Faults().dropReplies = true;
    manager->RequestPresetChange(4);
    auto& change = manager->Operations().Get(device::OP_CHANGE_PRESET);
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_PRESET, [] { return true; }));
    EXPECT_EQ(change.m_result, app::kStateMachineFailed);
    EXPECT_EQ(change.m_endStep, (juce::uint32) device::STEP_PATCH_CHANGE);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Corvane");
    EXPECT_EQ(LastAlert(), "Communication time-out:\n\nUnable to complete the following communication request: "
                           "Change Preset : patch_change\n\nPlease check the selected ports in the Settings / "
                           "Preferences dialog and try again.");
    EXPECT_EQ(Status(), app::kStatusOperationEnded);
    EXPECT_EQ(manager->Identity().firmware.major, 33u);
    EXPECT_FALSE(manager->CurrentPreset().IsValid());
}

TEST_F(OperationPipeline, DownloadSendsEveryMessage)
{
    const auto upload = PresetUpload();
    ASSERT_TRUE(manager->StartDownload(&upload));
    EXPECT_FALSE(manager->StartDownload(&upload));
    ASSERT_TRUE(RunToEnd(device::OP_DOWNLOAD));
    EXPECT_EQ(manager->Operations().Get(device::OP_DOWNLOAD).m_result, app::kStateMachineCompleted);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(Status(), 112u);
}

TEST_F(OperationPipeline, RefusedAcknowledgementFailsTheDownload)
{
    Device().Faults().refuseAcknowledgements = true;
    const auto upload = PresetUpload();
    ASSERT_TRUE(manager->StartDownload(&upload));
    ASSERT_TRUE(RunToEnd(device::OP_DOWNLOAD));
    auto& download = manager->Operations().Get(device::OP_DOWNLOAD);
    EXPECT_EQ(download.m_result, app::kStateMachineFailed);
    EXPECT_TRUE(LastAlert().contains("The Kestrel refused the data sent for \"Download\"")) << LastAlert();
    EXPECT_EQ(manager->Identity().firmware.major, 33u);
}

TEST_F(OperationPipeline, EmptyDownloadDoesNotStart)
{
    juce::MemoryBlock empty;
    EXPECT_FALSE(manager->StartDownload(&empty));
    EXPECT_FALSE(manager->StartDownload(nullptr));
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
}

TEST_F(OperationPipeline, OfflineDeviceCancelsTheOperation)
{
    manager->RequestPresetChange(3);
    manager->SetOnline(false);
    manager->Pump();
    auto& change = manager->Operations().Get(device::OP_CHANGE_PRESET);
    EXPECT_FALSE(change.m_active);
    EXPECT_EQ(change.m_result, app::kStateMachineCancelled);
    EXPECT_EQ(Status(), app::kStatusOperationEnded);
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(OperationPipeline, DisconnectedEngineAbortsWithoutAlert)
{
    engine->Disconnect();
    manager->RequestPresetChange(3);
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_PRESET));
    EXPECT_EQ(manager->Operations().Get(device::OP_CHANGE_PRESET).m_result, app::kStateMachineAborted);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(OperationPipeline, ChannelChangesQueuedWhileRunningAreSentInOrder)
{
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.working.grid[0] = { 58, 0 };
        state.working.blocks[58] = {};
        state.working.grid[6] = { 62, 1 };
        state.working.blocks[62] = {};
    });
    manager->SetChannel(58, 2);
    manager->Pump();
    manager->SetChannel(62, 1);
    manager->SetChannel(0, 1); // ignored
    ASSERT_TRUE(RunToEnd(device::OP_SET_CHANNEL));
    EXPECT_EQ(manager->Operations().Get(device::OP_SET_CHANNEL).m_result, app::kStateMachineCompleted);
    uint32_t first = 9, second = 9;
    Device().Emulator().WithState([&](emulator::DeviceState& state) {
        first = state.working.blocks[58].channel[0];
        second = state.working.blocks[62].channel[0];
    });
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(second, 1u);
}
}

namespace
{
// Records what the model shows while its operations run.
struct RecordingWaitView : device::OperationWaitView
{
    void ShowWait(double progress, const juce::String& text) override
    {
        visible = true;
        lastProgress = progress;
        lastText = text;
    }
    void HideWait() override { visible = false; }
    void SetWaitCursor(bool busy) override { cursor = busy; }

    bool visible = false;
    bool cursor = false;
    double lastProgress = -1.0;
    juce::String lastText;
};

class WaitIndication : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Identify());
        manager->Operations().SetWaitView(&view);
    }

    RecordingWaitView view;
};

TEST_F(WaitIndication, ShownAfterTheDelayAndHiddenAtTheEnd)
{
    manager->ChangeScene(1);
    manager->Pump();
    EXPECT_TRUE(view.cursor);
    EXPECT_FALSE(view.visible) << "not before the delay has passed";
    clock.Advance(200);
    manager->Pump();
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.lastProgress, 1.0);
    EXPECT_EQ(view.lastText, "Please wait... Communicating");
    ASSERT_TRUE(RunToEnd(device::OP_CHANGE_SCENE));
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.cursor);
}

TEST_F(WaitIndication, QuietOperationsShowNothing)
{
    auto& reset = manager->Operations().Get(39);
    manager->Operations().Start(&reset);
    reset.m_effectId = 58;
    clock.Advance(200);
    ASSERT_TRUE(RunToEnd(39));
    EXPECT_FALSE(view.cursor);
    EXPECT_EQ(view.lastProgress, -1.0);
}

TEST_F(WaitIndication, OperationWoundDownOfflineHidesTheWait)
{
    manager->ChangeScene(1);
    clock.Advance(200);
    manager->Pump();
    manager->Pump();
    ASSERT_TRUE(view.visible);
    manager->SetOnline(false);
    ASSERT_TRUE(PumpUntil([this] { return !manager->Operations().IsRunning(device::OP_CHANGE_SCENE); }));
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(view.cursor);
}
}
