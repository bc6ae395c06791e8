#include "DeviceTestFixture.h"
#include "GateModel.h"
#include <functional>

namespace
{
using devicetest::DeviceModelFixture;

class OperationStarters : public DeviceModelFixture
{
protected:
    void SetUp() override
    {
        UseFakeWorkers();
        ASSERT_TRUE(Identify());
    }

    void MakeCurrentPreset(juce::uint32 number, bool edited, const juce::String& name = "Live")
    {
        device::PresetStateBlock block;
        block.presetNumber = number;
        block.edited = edited ? 1 : 0;
        block.presetName = name;
        block.cells[0] = { 58, 0 };
        block.cells[6] = { 62, 1 };
        manager->TakePresetState(block);
    }
};

struct StarterCase
{
    const char* name;
    std::function<void(device::KvDeviceManager&)> start;
    int operation;
    juce::uint32 endStatus;
};

TEST_F(OperationStarters, EachStarterRunsItsOperationToTheEnd)
{
    MakeCurrentPreset(3, false);
    const StarterCase cases[] = {
        { "save", [](auto& m) { m.SavePreset(9); }, device::OP_SAVE_PRESET, 34 },
        { "revert", [](auto& m) { m.RevertPreset(); }, device::OP_REVERT_PRESET, 28 },
        { "scene name", [](auto& m) { m.SetSceneName(1, "Verse"); }, device::OP_SET_SCENE_NAME, 52 },
        { "channel all scenes", [](auto& m) { m.SetChannel(58, 3, true); }, device::OP_SET_CHANNEL_ALL_SCENES, 66 },
        { "swap", [](auto& m) { m.SwapBlocks(58, 0, 6, 1); }, device::OP_SWAP_BLOCKS, 72 },
        { "nam refresh", [](auto& m) { m.Nam().RefreshNamModels(); }, device::OP_REFRESH_NAM_MODELS, 24 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.start(*manager);
        ASSERT_TRUE(manager->Operations().IsRunning(c.operation));
        ASSERT_TRUE(RunToEnd(c.operation));
        EXPECT_EQ(manager->Operations().Get(c.operation).m_result, app::kStateMachineCompleted);
        EXPECT_EQ(Status(), c.endStatus);
    }
    EXPECT_TRUE(script.startedJobs.contains({ 18u, 3u })) << "revert works on the current preset";
    EXPECT_TRUE(script.startedJobs.contains({ 7u, (3u << 16) | 58u })) << "channel and block in one argument";
    EXPECT_TRUE(prompts.shown.empty());
    juce::String sceneName;
    Device().Emulator().WithState([&](emulator::DeviceState& state) { sceneName = state.working.sceneNames[1]; });
    EXPECT_EQ(sceneName, "Verse");
}

TEST_F(OperationStarters, StartersIgnoreBlocksWithoutAStateOfTheirOwn)
{
    manager->SetChannel(0, 1, true);
    manager->SetChannel(0x401, 1, false);
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
    manager->RevertPreset(); // no current preset yet
    EXPECT_EQ(manager->Operations().ActiveCount(), 0);
}

// The list of presets names the target after the live preset once the device has stored it, not before.
TEST_F(OperationStarters, SavingNamesTheTargetAfterTheLivePreset)
{
    for (const auto* name : { "One", "Two", "Three" })
        effects.AppendValueText(1, 65535, name);
    MakeCurrentPreset(0, true, "Edited Lead");
    manager->SavePreset(2);
    juce::StringArray names;
    manager->GetPresetNames(names, false);
    EXPECT_EQ(names, juce::StringArray({ "One", "Two", "Three" }));
    ASSERT_TRUE(RunToEnd(device::OP_SAVE_PRESET));
    manager->GetPresetNames(names, false);
    EXPECT_EQ(names, juce::StringArray({ "One", "Two", "Edited Lead" }));
}

struct PromptCase
{
    bool prompt;
    bool edited;
    bool settingOn;
    std::optional<bool> answer; // what the user clicks, when asked
    bool starts;
};

TEST_F(OperationStarters, PresetChangeAsksBeforeLeavingAnEditedPreset)
{
    const PromptCase cases[] = {
        { true, true, true, false, false },        { true, true, true, true, true },
        { false, true, true, std::nullopt, true }, { true, false, true, std::nullopt, true },
        { true, true, false, std::nullopt, true },
    };
    bool settingOn = false;
    for (const auto& c : cases)
    {
        auto links = Links();
        links.promptWhenEdited = [&settingOn] { return settingOn; };
        manager.reset();
        manager = std::make_unique<devicetest::FakeWorkerModel>(links, script);
        settingOn = c.settingOn;
        MakeCurrentPreset(1, c.edited);
        prompts.shown.clear();
        if (c.answer.has_value())
            prompts.okCancelAnswers.push_back(*c.answer);
        manager->RequestPresetChange(6, c.prompt);
        EXPECT_EQ(manager->Operations().IsRunning(device::OP_CHANGE_PRESET), c.starts)
            << c.prompt << c.edited << c.settingOn;
        ASSERT_EQ(prompts.shown.size(), c.answer.has_value() ? 1u : 0u) << "asked exactly when expected";
        if (c.answer.has_value())
        {
            EXPECT_EQ(prompts.shown[0].message, "The current preset is edited.\nDo you want to change preset?");
        }
    }
}

TEST_F(OperationStarters, PresetNamesWithTheLiveName)
{
    for (const auto* name : { " Clean ", "" })
        effects.AppendValueText(1, 65535, name);
    juce::StringArray names;
    manager->GetPresetNames(names, true);
    EXPECT_EQ(names, juce::StringArray({ "Clean", "<EMPTY>" }));

    MakeCurrentPreset(1, true, "Crunch*");
    manager->GetPresetNames(names, true);
    EXPECT_EQ(names, juce::StringArray({ "Clean", "Crunch*" }));
    MakeCurrentPreset(5, true, "Far");
    manager->GetPresetNames(names, true);
    EXPECT_EQ(names, juce::StringArray({ "Clean", "<EMPTY>", "Far" }));
    MakeCurrentPreset(5, false, "Far");
    manager->GetPresetNames(names, true);
    EXPECT_EQ(names, juce::StringArray({ "Clean", "<EMPTY>" }));
}

struct ResetCase
{
    int major;
    int minor;
    juce::uint16 argument;
    int sent;
};

class ResetCommand : public DeviceModelFixture
{
};

TEST_F(ResetCommand, SentByFirmware)
{
    const ResetCase cases[] = {
        { 33, 0, 1, 0 }, { 33, 0, 2, 1 }, { 11, 2, 1, 0 }, { 11, 1, 1, 1 }, { 19, 6, 0, 1 },
    };
    for (const auto& c : cases)
    {
        Device().Emulator().SetFirmware(c.major, c.minor);
        manager->SetOnline(false);
        manager->Pump();
        ASSERT_TRUE(Identify());
        const auto before = manager->Operations().QueuedRequestCount();
        manager->SendResetCommand(c.argument);
        EXPECT_EQ(manager->Operations().QueuedRequestCount() - before, c.sent)
            << c.major << "." << c.minor << " " << c.argument;
        ASSERT_TRUE(PumpUntil([this] { return manager->Operations().QueuedRequestCount() == 0; }));
    }
}

TEST(FreeEffectIds, FirstOfferedIdThatNoCellHoldsAndTheRuleAccepts)
{
    devicetest::GateModel model;
    model.Identify(33, 0);
    model.InitCapabilities();
    constexpr int kAmpType = 10;
    juce::uint16 id = 0;
    ASSERT_TRUE(model.EffectIds().FindFree(kAmpType, &id));
    EXPECT_EQ(id, 58) << "without a preset the first offered id";

    device::PresetStateBlock block;
    block.cells[0] = { 58, 0 };
    block.cells[6] = { 206, 1 };
    model.TakePresetState(block);
    ASSERT_TRUE(model.EffectIds().FindFree(kAmpType, &id));
    EXPECT_EQ(id, 59);
    EXPECT_FALSE(model.EffectIds().FindInsertable(kAmpType, &id)) << "two amps never sit beside a NAM block";

    block.cells[6] = {};
    model.TakePresetState(block);
    ASSERT_TRUE(model.EffectIds().FindInsertable(kAmpType, &id));
    EXPECT_EQ(id, 59);
    block.cells[6] = { 59, 1 };
    model.TakePresetState(block);
    EXPECT_FALSE(model.EffectIds().FindFree(kAmpType, &id)) << "60 and 61 are not offered";
}
}
