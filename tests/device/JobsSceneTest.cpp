/*
 * Runs the scene jobs directly over an EmulatorLink and compares the command log and the
 * emulator's state with what each job should produce. Job arguments are packed into one word: a
 * block or scene in the low 16 bits, and a value, a second scene or a mask of scenes above it. The
 * calls are synchronous, so the state can be checked as soon as a job returns. A derived fixture
 * adds output blocks with a different level for each output and scene, which makes a misplaced
 * level easy to trace.
 */
#include "JobsEmulatorLink.h"
#include "AmpBlockIds.h"
#include "device/jobs/JobRequests.h"
#include "device/jobs/SceneJobs.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <array>

using namespace device::jobs;
using jobstest::EmulatorLink;

namespace
{

class SceneJobs : public ::testing::Test
{
protected:
    template <typename F>
    void State(F f)
    {
        device.WithState([&](emulator::DeviceState& state) { f(state); });
    }

    emulator::KestrelEmulator device;
};
}

TEST_F(SceneJobs, ChannelAndBypassInAllScenes)
{
    // Scene 5 is neither the first nor the last scene the job visits, so finding it again at the
    // end shows a deliberate return.
    State([](emulator::DeviceState& s) { s.currentScene = 5; });
    EmulatorLink channel(device);
    SetChannelInAllScenes(channel, (2u << 16) | kAmp);
    EmulatorLink bypass(device);
    SetBypassInAllScenes(bypass, (1u << 16) | kAmp);

    State([](emulator::DeviceState& s) {
        const auto& amp = s.working.blocks[kAmp];
        for (int scene = 0; scene < 8; ++scene)
        {
            EXPECT_EQ(amp.channel[static_cast<size_t>(scene)], 2u) << scene;
            EXPECT_EQ(amp.bypass[static_cast<size_t>(scene)], 1u) << scene;
        }
        EXPECT_EQ(s.currentScene, 5) << "back on the starting scene";
    });
    // One opening query, two commands for each of the eight scenes and one closing scene change
    // make 18.
    EXPECT_EQ(channel.sent.size(), 1u + 16u + 1u);
    // Index 0 is the opening query and index 1 the change to the first scene, so index 2 is the
    // first bypass command.
    EXPECT_EQ(bypass.sent[2].commandId, 18u);
}

TEST_F(SceneJobs, ChannelInAllScenesStopsAtTheFirstFailure)
{
    // Dropping the opening 37 leaves one logged command. Dropping the change to scene 3 leaves
    // eight: the query, two commands each for scenes 0, 1 and 2, and the failed change itself. In
    // neither case does a command to go back follow.
    const struct
    {
        // A std::function gives the lambdas, which have different types, one common type for the
        // array.
        std::function<bool(const jobstest::Sent&)> drop;
        size_t sentCount;
    } cases[] = {
        { [](const jobstest::Sent& s) { return s.commandId == 37; }, 1 },
        { [](const jobstest::Sent& s) { return s.commandId == 36 && s.arg3 == 3; }, 1 + 6 + 1 },
    };
    for (const auto& c : cases)
    {
        EmulatorLink link(device);
        link.dropReply = c.drop;
        SetChannelInAllScenes(link, (1u << 16) | kAmp);
        EXPECT_EQ(link.sent.size(), c.sentCount);
    }
}

TEST_F(SceneJobs, BypassAllTouchesOnlyGridBlocks)
{
    State([](emulator::DeviceState& s) {
        // The grid is emptied first so that blocks of the default preset add no commands. Of the
        // three ids placed here, 37 alone draws a bypass command; 210 and 1024 occupy cells but
        // are passed over.
        s.working.grid = {};
        s.working.grid[1].effectId = 37;
        s.working.grid[2].effectId = 210;
        s.working.grid[3].effectId = 1024;
    });
    EmulatorLink link(device);
    BypassAllBlocks(link, 1);
    EXPECT_EQ(link.CommandIds(), (std::vector<uint32_t> { 46, 18 }));
    EXPECT_EQ(link.sent[1].arg1, 37u);
}

TEST_F(SceneJobs, CopySceneCopiesStateNamesAndControllers)
{
    State([](emulator::DeviceState& s) {
        s.working.blocks[kAmp].channel[2] = 3;
        s.working.sceneNames[2] = "Solo";
        // Block 2 keeps a run of eight values per controller, one for each scene. Scene 2 of the
        // run at 72 is index 74, and a copy to scene 0 has to land on 72 itself.
        s.working.blocks[2].values[0][72 + 2] = 0.25f;
        s.working.blocks[2].values[0][96 + 2] = 0.75f;
    });
    EmulatorLink link(device);
    // Mask 0x05 has bits 0 and 2 set, so the targets are scenes 0 and 2, and the source is scene
    // 2.
    CopyScene(link, (0x05u << 16) | 2u);

    std::vector<std::vector<uint8_t>> copies;
    for (const auto& s : link.sent)
        if (s.commandId == 79)
            copies.push_back(s.payload);
    // Each payload is target, then source. The source scene is in the mask as well, so a copy of
    // scene 2 onto itself is expected in the log.
    EXPECT_EQ(copies, (std::vector<std::vector<uint8_t>> { { 0, 2 }, { 2, 2 } }));
    State([](emulator::DeviceState& s) {
        EXPECT_EQ(s.working.blocks[kAmp].channel[0], 3u);
        EXPECT_EQ(s.working.sceneNames[0], "Solo");
        EXPECT_EQ(s.working.sceneNames[2], "Solo");
        EXPECT_EQ(s.working.blocks[2].values[0][72], 0.25f);
        EXPECT_EQ(s.working.blocks[2].values[0][96], 0.75f);
    });
}

TEST_F(SceneJobs, SwapScenesTradesAndEndsOnSceneA)
{
    State([](emulator::DeviceState& s) {
        s.working.blocks[kAmp].channel[1] = 1;
        s.working.blocks[kAmp].channel[3] = 3;
        // Scenes 1 and 3 of the run at 80 are indices 81 and 83, which is how the checks below
        // name them.
        s.working.blocks[2].values[0][80 + 1] = 0.5f;
        s.working.blocks[2].values[0][80 + 3] = 0.125f;
    });
    EmulatorLink link(device);
    SwapScenes(link, (3u << 16) | 1u);
    State([](emulator::DeviceState& s) {
        EXPECT_EQ(s.working.blocks[kAmp].channel[1], 3u);
        EXPECT_EQ(s.working.blocks[kAmp].channel[3], 1u);
        EXPECT_EQ(s.working.blocks[2].values[0][81], 0.125f);
        EXPECT_EQ(s.working.blocks[2].values[0][83], 0.5f);
        // The job finishes on the scene in the low half of its argument, whichever scene was
        // current before.
        EXPECT_EQ(s.currentScene, 1);
    });

    // Swapping a scene with itself trades nothing but still moves the device to that scene.
    EmulatorLink same(device);
    SwapScenes(same, (4u << 16) | 4u);
    State([](emulator::DeviceState& s) {
        EXPECT_EQ(s.working.blocks[2].values[0][81], 0.125f);
        EXPECT_EQ(s.currentScene, 4);
    });

    EmulatorLink beyond(device);
    // 0x80000 is (8 << 16) | 0. Scene 8 lies past the last index, 7, so the job stops after its
    // state query.
    SwapScenes(beyond, 0x80000u);
    EXPECT_EQ(beyond.CommandIds(), (std::vector<uint32_t> { 46 }));
}

TEST_F(SceneJobs, RevertReloadsThePresetAroundGlobalNoRedundantPc)
{
    for (const bool noRedundantPc : { false, true })
    {
        State([&](emulator::DeviceState& s) {
            s.deviceBlocks[1].values[0][70] = noRedundantPc ? 1.0f : 0.0f;
            // Just the working copy is renamed. The stored preset keeps its name, so seeing that
            // name again proves a reload.
            s.working.name = "Edited";
        });
        EmulatorLink link(device);
        RevertPreset(link, 0);
        // With the setting on, a 9 is expected on each side of the 39 that reloads the preset, and
        // the setting must read 1 again afterwards. With it off, the read and the reload are
        // enough.
        const auto expected = noRedundantPc ? std::vector<uint32_t> { 27, 9, 39, 9 } : std::vector<uint32_t> { 27, 39 };
        EXPECT_EQ(link.CommandIds(), expected);
        State([&](emulator::DeviceState& s) {
            EXPECT_EQ(s.working.name, "Glass Clean");
            EXPECT_EQ(s.deviceBlocks[1].values[0][70], noRedundantPc ? 1.0f : 0.0f);
        });
        EXPECT_EQ(link.progress, juce::StringArray("Reverting preset..."));
    }
    EmulatorLink failing(device);
    // If the setting cannot be read, the job gives up before the reload, so the edited preset is
    // left as it is.
    failing.dropReply = [](const jobstest::Sent& s) { return s.commandId == 27; };
    RevertPreset(failing, 0);
    EXPECT_EQ(failing.sent.size(), 1u);
}

TEST_F(SceneJobs, ClearPresetEmptiesGridNamesAndControllers)
{
    State([](emulator::DeviceState& s) { s.working.blocks[2].values[1][4] = 0.9f; });
    EmulatorLink link(device);
    ClearPreset(link);

    // The checks below index up to 169, so at least 170 entries must exist before they run.
    ASSERT_GT(link.sent.size(), 169u);
    for (size_t i = 0; i < 168; ++i)
        EXPECT_EQ(link.sent[i].commandId, i % 2 == 0 ? 48u : 51u);
    // Each of the 84 cells takes a pair of commands, 48 then 51, so cell n starts at index 2n and
    // the last cell, 83, at 166. One more 48 with cell 0 follows the pairs.
    EXPECT_EQ(link.sent[166].arg3, 83u);
    EXPECT_EQ(link.sent[168].commandId, 48u);
    EXPECT_EQ(link.sent[168].arg3, 0u);
    EXPECT_EQ(link.sent[169].commandId, 1u);
    EXPECT_EQ(link.sent[169].arg1, 2u);
    State([](emulator::DeviceState& s) {
        for (const auto& cell : s.working.grid)
            EXPECT_EQ(cell.effectId, 0);
        EXPECT_EQ(s.working.name, "<EMPTY>");
        for (const auto& name : s.working.sceneNames)
            EXPECT_EQ(name, "");
        // The value set at the start was on channel 1, so this shows that the block's stored
        // values are dropped on a channel other than the first, not just overwritten with zeros.
        EXPECT_TRUE(s.working.blocks[2].values[1].empty());
        EXPECT_EQ(s.working.blocks[2].channel[0], 0u);
    });
}

namespace
{
// Two output blocks in the grid, each scene's level of output e set to Level(e, scene).
class SceneJobsWithOutputs : public SceneJobs
{
protected:
    static constexpr uint16_t kOutputs[] = { 42, 45 };

    SceneJobsWithOutputs()
    {
        State([](emulator::DeviceState& s) {
            // The second output sits in cell 83, the last of the grid, so a scan that stops short
            // would overlook it.
            s.working.grid[11].effectId = kOutputs[0];
            s.working.grid[83].effectId = kOutputs[1];
            for (const auto output : kOutputs)
                for (int scene = 0; scene < 8; ++scene)
                    s.working.blocks[output].values[0][18 + scene] = Level(output, scene);
        });
    }

    // Level(42, 1) is about 0.142 and Level(45, 6) about 0.645, so a value tells both its output
    // and its scene. Expected values come from this same calculation, which is why the tests can
    // compare floats for exact equality.
    static float Level(int output, int scene)
    {
        return 0.1f * static_cast<float>(scene) + 0.001f * static_cast<float>(output);
    }

    // Each output's eight scene levels, as scene indices into Level (scene s holds the level of scene at[s]).
    void ExpectLevelsFrom(const std::array<int, 8>& at)
    {
        State([&](emulator::DeviceState& s) {
            for (const auto output : kOutputs)
                for (int scene = 0; scene < 8; ++scene)
                {
                    const auto expected = Level(output, at[static_cast<size_t>(scene)]);
                    EXPECT_EQ(s.working.blocks[output].values[0][18 + scene], expected)
                        << "output " << output << " scene " << scene;
                }
        });
    }

    static size_t OutputRequests(const EmulatorLink& link)
    {
        // The id range 42 to 45 takes in both outputs and keeps reads and writes for other blocks
        // out of the count.
        return static_cast<size_t>(std::count_if(link.sent.begin(), link.sent.end(), [](const jobstest::Sent& s) {
            return (s.commandId == 26 || s.commandId == 82) && s.arg1 >= 42 && s.arg1 <= 45;
        }));
    }
};
}

TEST_F(SceneJobsWithOutputs, CopySceneCopiesEachOutputLevel)
{
    EmulatorLink link(device);
    CopyScene(link, (0x25u << 16) | 2u); // scenes 0, 2 and 5 from scene 2
    ExpectLevelsFrom({ 2, 1, 2, 3, 4, 2, 6, 7 });
    // Each write is folded into one number, block * 100 + parameter: 4218 is block 42, parameter
    // 18, the level of scene 0, and 4223 is that of scene 5.
    std::vector<uint32_t> written;
    for (const auto& s : link.sent)
        if (s.commandId == 82)
            written.push_back(s.arg1 * 100 + s.arg2);
    EXPECT_EQ(written, (std::vector<uint32_t> { 4218, 4223, 4518, 4523 })) << "the source scene is not written";
}

TEST_F(SceneJobsWithOutputs, SwapScenesTradesOutputLevelsOnlyBetweenTwoScenes)
{
    EmulatorLink link(device);
    SwapScenes(link, (6u << 16) | 1u);
    ExpectLevelsFrom({ 0, 6, 2, 3, 4, 5, 1, 7 });
    // Each of the two outputs needs two reads and two writes.
    EXPECT_EQ(OutputRequests(link), 2u * 4u);

    EmulatorLink same(device);
    SwapScenes(same, (3u << 16) | 3u);
    // The levels are still those left by the first swap, since both links share one device.
    ExpectLevelsFrom({ 0, 6, 2, 3, 4, 5, 1, 7 });
    EXPECT_EQ(OutputRequests(same), 0u);
}

TEST_F(SceneJobsWithOutputs, FailedOutputReadLeavesThatBlockAlone)
{
    EmulatorLink link(device);
    // This drops the read of output 42's level for scene 6. The job must read both levels before
    // writing either, so output 42 keeps its own, while output 45 is still swapped.
    link.dropReply = [](const jobstest::Sent& s) { return s.commandId == 26 && s.arg1 == 42 && s.arg2 == 18 + 6; };
    SwapScenes(link, (6u << 16) | 1u);
    State([](emulator::DeviceState& s) {
        EXPECT_EQ(s.working.blocks[42].values[0][18 + 1], Level(42, 1));
        EXPECT_EQ(s.working.blocks[45].values[0][18 + 1], Level(45, 6));
    });
}
