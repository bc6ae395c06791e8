/*
 * Runs the preset-update jobs directly over an EmulatorLink and checks both the commands they send
 * and the state they leave in the emulator. A test prepares the device through State, runs the job
 * on a link, then reads the log and the state. A second link on the same device starts with an
 * empty log but meets whatever the first run left behind.
 */
#include "JobsEmulatorLink.h"
#include "AmpBlockIds.h"
#include "device/jobs/JobRequests.h"
#include "device/jobs/PresetUpdateJobs.h"
#include <gtest/gtest.h>

using namespace device::jobs;
using jobstest::EmulatorLink;

namespace
{
constexpr int kReverb = 66;
constexpr int kTwoChannelBlock = 138;

class PresetUpdateJobs : public ::testing::Test
{
protected:
    template <typename F>
    void State(F f)
    {
        device.WithState([&](emulator::DeviceState& state) { f(state); });
    }

    size_t OccupiedCells()
    {
        size_t count = 0;
        State([&](emulator::DeviceState& s) {
            for (const auto& cell : s.working.grid)
                count += cell.effectId != 0 ? 1 : 0;
        });
        return count;
    }

    emulator::KestrelEmulator device;
};
}

TEST_F(PresetUpdateJobs, UnlinkQueriesEveryBlockAndUnlinksTheLinkedOnes)
{
    State([](emulator::DeviceState& s) {
        // Link number 0 still counts as linked, because an entry in the map is what marks a block.
        // Both the 0 and the 3 must therefore lead to an unlink command, which gives the two 114s
        // below.
        s.working.globalLinks[kAmp] = 0;
        s.working.globalLinks[kReverb] = 3;
    });
    EmulatorLink link(device);
    UnlinkAllGlobalBlocks(link);

    const auto ids = link.CommandIds();
    EXPECT_EQ(static_cast<size_t>(std::count(ids.begin(), ids.end(), 115u)), OccupiedCells());
    EXPECT_EQ(link.ParamsOf(114).size(), 2u);
    State([](emulator::DeviceState& s) { EXPECT_TRUE(s.working.globalLinks.empty()); });

    EmulatorLink unlinked(device);
    UnlinkAllGlobalBlocks(unlinked);
    EXPECT_TRUE(unlinked.ParamsOf(114).empty()) << "no linked block left";
}

TEST_F(PresetUpdateJobs, UnlinkStopsAtAFailedQuery)
{
    int queries = 0;
    EmulatorLink link(device);
    // The counter moves on 115 queries alone, so the third query is the one dropped. One other
    // command plus three queries makes four; a job that carried on would send more.
    link.dropReply = [&](const jobstest::Sent& s) { return s.commandId == 115 && ++queries == 3; };
    UnlinkAllGlobalBlocks(link);
    EXPECT_EQ(link.sent.size(), 1u + 3u);
}

TEST_F(PresetUpdateJobs, BatchUpdateSetsEveryChannelOfEachPreset)
{
    State([](emulator::DeviceState& s) {
        for (const int p : { 0, 5, 7 })
        {
            // Preset 0 is the loaded one, so it is prepared in the working copy and stored
            // afterwards. Reloading it at the end of the job then brings back the same block.
            auto& preset = p == 0 ? s.working : s.presets[static_cast<size_t>(p)];
            preset.grid[40].effectId = kTwoChannelBlock;
            preset.blocks[kTwoChannelBlock].channel[2] = 1;
        }
        s.presets[0] = s.working;
        s.currentScene = 2;
    });
    PresetUpdateList list;
    list.presets = { 5, 7 };
    list.channel = -1;
    // The low 16 bits hold the block id and the bits above hold the parameter id: 138 | 65536 is
    // parameter 1 of block 138.
    list.target = kTwoChannelBlock | (1u << 16);
    list.commandId = 82;
    list.value = comm::FloatToWord(0.5f);
    list.displayOffset = 1;
    EmulatorLink link(device);
    UpdatePresets(link, list);

    // Within a preset, 39 loads it, each of the two channels takes a 22 and an 82 write, a last 22
    // follows, and 38 saves. The state is read once before the first preset, and the closing 39
    // and 36 go back to preset 0 and scene 2.
    const std::vector<uint32_t> perPreset { 39, 23, 22, 82, 22, 82, 22, 38 };
    std::vector<uint32_t> expected { 46, 1 };
    for (int i = 0; i < 2; ++i)
        expected.insert(expected.end(), perPreset.begin(), perPreset.end());
    expected.insert(expected.end(), { 39, 36 });
    EXPECT_EQ(link.CommandIds(), expected);
    EXPECT_EQ(link.progress,
              juce::StringArray({ "Updating preset 006 (1 of 2)...", "Updating preset 008 (2 of 2)..." }));
    State([](emulator::DeviceState& s) {
        for (const int p : { 5, 7 })
            for (size_t channel = 0; channel < 2; ++channel)
                EXPECT_EQ(s.presets[static_cast<size_t>(p)].blocks[kTwoChannelBlock].values[channel][1], 0.5f);
        EXPECT_EQ(s.currentPreset, 0);
        EXPECT_EQ(s.currentScene, 2);
    });
}

TEST_F(PresetUpdateJobs, BatchUpdateStopsAtTheFirstFailedPresetAndReportsIt)
{
    PresetUpdateList list;
    list.presets = { 1, 2, 3, 4 };
    list.channel = 0;
    list.target = kAmp | (1u << 16);
    list.commandId = 82;
    list.outcome = std::make_shared<device::BatchSetOutcome>();
    EmulatorLink link(device);
    // The drop for preset 4 is a trap: it takes effect if the job wrongly goes on loading presets
    // after the failed save, and would then add a command and a failure to the counts below.
    link.dropReply = [](const jobstest::Sent& s) {
        return (s.commandId == 38 && s.arg3 == 2) || (s.commandId == 39 && s.arg3 == 4);
    };
    UpdatePresets(link, list);
    EXPECT_EQ(list.outcome->GetFailures(), juce::Array<juce::uint32>({ 2 }));
    EXPECT_EQ(link.ParamsOf(38).size(), 2u) << "presets 1 and 2 are saved; the save of 2 failed";
    EXPECT_EQ(link.ParamsOf(39).size(), 2u) << "presets 3 and 4 are left alone and the device stays on 2";
    EXPECT_EQ(link.progress.size(), 4) << "the later presets still show their progress";

    // An empty list ends the job before the opening state query, so the log stays empty.
    EmulatorLink empty(device);
    UpdatePresets(empty, PresetUpdateList {});
    EXPECT_TRUE(empty.sent.empty());
    EXPECT_TRUE(empty.progress.isEmpty());
}
