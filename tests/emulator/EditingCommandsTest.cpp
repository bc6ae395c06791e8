/*
 * Drives the device's editing commands on a preset that the fixture prepares, mostly through Ask,
 * which sends one command and returns the decoded reply. A status of 0 means accepted; other
 * values mean refused. Tests set up or inspect the device's memory with WithState and use the
 * commands for the behaviour under test. Multi-message dumps go through Respond instead, one
 * message at a time. Several tests depend on the order of their steps, since each command acts on
 * the state the one before it left.
 */
#include "EmulatorTestSupport.h"
#include "emulator/DumpWriter.h"

using namespace emulator;
using namespace emutest;

namespace
{
class EditingCommands : public ::testing::Test
{
protected:
    // A block is present when its effect id sits in a grid cell and its values have an entry in
    // blocks, so both are set. The amp goes to cell 0, which the cut test relies on when it
    // selects that cell.
    EditingCommands()
    {
        device.WithState([this](DeviceState& state) {
            state.working.grid[0].effectId = kAmp;
            state.working.blocks[kAmp] = BlockState {};
            state.working.grid[6].effectId = kReverb;
            state.working.blocks[kReverb] = BlockState {};
        });
    }

    static constexpr int kAmp = 58;
    static constexpr int kReverb = 66;
    KestrelEmulator device;
};
}

TEST_F(EditingCommands, GlobalLinksAreReportedAndRemoved)
{
    device.WithState([](DeviceState& state) { state.working.globalLinks[kReverb] = 2; });

    // No link is reported as -1. The reply field is unsigned, so it must be cast back to a signed
    // value before the comparison.
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 115, kAmp).arg3), -1) << "a block without a link";
    EXPECT_EQ(Ask(device, 115, kReverb).arg3, 2u);
    EXPECT_NE(Ask(device, 114, kAmp).status, 0u) << "nothing to unlink";
    EXPECT_EQ(Ask(device, 114, kReverb).status, 0u);
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 115, kReverb).arg3), -1);
    EXPECT_NE(Ask(device, 115, 100).status, 0u) << "a block the preset lacks";
}

TEST_F(EditingCommands, GlobalLinksAreMadeInEveryLoadModeAndShownInTheBlockState)
{
    struct Case
    {
        const char* what;
        uint32_t loadMode, globalBlock;
        bool accepted;
        int32_t linkAfter; // what command 115 reports then
    };
    // The rows run in order on one device, and each starts from the link the row before left.
    // "unlink" succeeds because the link to 8 exists, "unlink again" is refused because it is
    // gone, and the refused rows after it must leave -1 in place.
    const Case cases[] = {
        { "link", 0, 3, true, 3 },
        { "load", 1, 5, true, 5 },
        { "link and load", 2, 8, true, 8 },
        { "unlink", 0, 0, true, -1 },
        { "unlink again", 0, 0, false, -1 },
        { "no ninth block", 0, 9, false, -1 },
        { "no fourth mode", 3, 1, false, -1 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Ask(device, 114, kAmp, c.loadMode, c.globalBlock).status == 0, c.accepted) << c.what;
        EXPECT_EQ(static_cast<int32_t>(Ask(device, 115, kAmp).arg3), c.linkAfter) << c.what;
        const auto state = Ask(device, 1, kAmp);
        ASSERT_GE(state.payloadLength, 76u);
        // The block state has no negative value for a missing link: where command 115 says -1,
        // byte 72 holds 0, hence the max.
        EXPECT_EQ(state.payload[72], static_cast<uint8_t>(std::max(0, c.linkAfter))) << c.what;
    }
}

TEST_F(EditingCommands, SceneSwapTradesChannelsBypassAndNames)
{
    device.WithState([](DeviceState& state) {
        state.working.blocks[kAmp].channel = { 0, 1, 2, 3, 0, 0, 0, 0 };
        state.working.blocks[kAmp].bypass[1] = 1;
        state.working.sceneNames[1] = "Lead";
        state.working.sceneNames[3] = "Clean";
    });

    // Scenes count from 0 and the order of the pair does not matter to a swap. Scene 1 had channel
    // 1 and bypass on, scene 3 had channel 3 and bypass off; afterwards each has the other's.
    EXPECT_EQ(Ask(device, 131, 0, 0, 0, { 3, 1 }).status, 0u);

    device.WithState([](DeviceState& state) {
        const auto& amp = state.working.blocks[kAmp];
        EXPECT_EQ(amp.channel[1], 3u);
        EXPECT_EQ(amp.channel[3], 1u);
        EXPECT_EQ(amp.bypass[1], 0u);
        EXPECT_EQ(amp.bypass[3], 1u);
        EXPECT_EQ(state.working.sceneNames[1], "Clean");
        EXPECT_EQ(state.working.sceneNames[3], "Lead");
    });
    // Scene 8 is one past the last, and the next request names one scene where two are needed.
    EXPECT_NE(Ask(device, 131, 0, 0, 0, { 8, 1 }).status, 0u);
    EXPECT_NE(Ask(device, 131, 0, 0, 0, { 1 }).status, 0u);
}

TEST_F(EditingCommands, NamesReadBackFromTheirFirstCharacter)
{
    // Each character is a parameter of its own, so a name starts at base + length * index: 1944 +
    // 32 * 2 = 2008 for layout 2, and 432 + 11 * 5 = 487 for the tap name of switch 5.
    const struct
    {
        uint32_t effectId;
        uint32_t firstParam;
        int length;
    } cases[] = {
        { 199, 1944 + 32 * 2, 32 }, // layout 2's name
        { 200, 432 + 11 * 5, 11 }, // per-preset switch 5, tap
        { 200, 696 + 11 * 23, 11 }, // per-preset switch 23, hold
    };
    for (const auto& c : cases)
    {
        const juce::String name("Rhythm");
        // Writes the full length, with zeros after the text, so no characters of an earlier,
        // longer name remain behind "Rhythm".
        for (int i = 0; i < c.length; ++i)
            Ask(device, 9, c.effectId, c.firstParam + static_cast<uint32_t>(i),
                Bits(i < name.length() ? static_cast<float>(name[i]) : 0.0f));
        EXPECT_EQ(PayloadText(Ask(device, 26, c.effectId, c.firstParam)), name) << c.firstParam;
    }
}

TEST_F(EditingCommands, UploadRefusedAfterAGivenNumberOfMessages)
{
    const auto first = BuildPresetDump(16, 0, 3, std::vector<uint16_t>(100, 1));
    const auto second = BuildPresetDump(16, 0, 4, std::vector<uint16_t>(100, 2));
    // Lets the whole first dump and one message of the second through, so the refusal falls in the
    // middle of an upload.
    device.Faults().uploadMessagesBeforeRefusal = static_cast<int>(first.size()) + 1;

    std::vector<uint8_t> results;
    for (const auto* dump : { &first, &second })
        for (const auto& message : *dump)
            results.push_back(device.Respond(message)[0][7]);

    std::vector<uint8_t> expected(first.size() + 1, 0);
    // resize fills just the added places, so the accepted messages keep 0 and the rest of the
    // second dump expects 3.
    expected.resize(first.size() + second.size(), 3);
    EXPECT_EQ(results, expected);
    device.WithState([](DeviceState& state) {
        EXPECT_TRUE(state.presets[3].uploadedDump.has_value());
        EXPECT_FALSE(state.presets[4].uploadedDump.has_value()) << "the refused preset is not stored";
    });
    device.Faults().Clear();
    EXPECT_EQ(device.Faults().uploadMessagesBeforeRefusal.load(), -1);
}

// Per-scene levels of the output blocks: 18 + scene, read and written like any parameter, each scene its own
// value; the device's own scene copy and swap leave them to the editor.
TEST_F(EditingCommands, OutputBlocksKeepALevelPerScene)
{
    constexpr uint32_t kOutputs[] = { 42, 45 };
    device.WithState([&](DeviceState& state) {
        state.working.grid[5].effectId = kOutputs[0];
        state.working.grid[83].effectId = kOutputs[1];
    });
    // Gives each pair of output and scene its own value, so a level stored in the wrong place is
    // noticed. Output 42 in scene 3 gets 0.15 + 0.42 = 0.57, and the results stay between 0.42 and
    // 0.80.
    const auto level = [](uint32_t output, uint32_t scene) {
        return 0.05f * static_cast<float>(scene) + 0.01f * static_cast<float>(output);
    };
    for (const auto output : kOutputs)
        for (uint32_t scene = 0; scene < 8; ++scene)
            ASSERT_EQ(Ask(device, 82, output, 18 + scene, FloatBits(level(output, scene))).status, 0u) << output;

    // Copy and swap come between writing and reading, so a level they moved would differ below.
    EXPECT_EQ(Ask(device, 79, 0, 0, 0, { 1, 6 }).status, 0u);
    EXPECT_EQ(Ask(device, 131, 0, 0, 0, { 2, 3 }).status, 0u);
    for (const auto output : kOutputs)
        for (uint32_t scene = 0; scene < 8; ++scene)
        {
            const auto reply = Ask(device, 26, output, 18 + scene);
            EXPECT_EQ(reply.status, 0u);
            EXPECT_EQ(BitsToFloat(reply.arg3), level(output, scene)) << output << " scene " << scene;
            EXPECT_TRUE(PayloadText(reply).endsWith(" dB"));
        }

    EXPECT_NE(Ask(device, 82, 43, 18, FloatBits(0.5f)).status, 0u) << "an output block the grid lacks";
    // The eight levels take ids 18 to 25, so 26 is the first id beyond them.
    EXPECT_NE(Ask(device, 26, 42, 26).status, 0u) << "no ninth scene";
}

// A cut is a copy, then a delete; its paste into another cell inserts the same block again and uploads the
// copy. The device frees the deleted block's modifier and global link, and takes the block back anywhere.
TEST_F(EditingCommands, CutThenPasteBringsTheBlockBackInAnotherCell)
{
    constexpr uint32_t kDrive = 1;
    constexpr uint32_t kAmpType = 10;
    device.WithState([](DeviceState& state) { state.working.grid[20].effectId = 0; }); // the preset's own amp
    ASSERT_EQ(Ask(device, 82, kAmp, kDrive, FloatBits(0.625f)).status, 0u);
    const uint32_t modifier = Ask(device, 58, kAmp, kDrive).arg3;
    ASSERT_NE(modifier, 0u);
    device.WithState([](DeviceState& state) { state.working.globalLinks[kAmp] = 1; });
    // The copy must be taken while the block is still in the grid, with its changed drive value.
    const auto copy = device.Respond(Frame(0x1F, { kAmp, 0 }));
    ASSERT_GT(copy.size(), 2u);

    // Command 48 selects a cell and command 51 then deletes the block in it, so the selection must
    // come first.
    ASSERT_EQ(Ask(device, 48, 0, 0, 0).status, 0u);
    ASSERT_EQ(Ask(device, 51).status, 0u);
    EXPECT_EQ(Ask(device, 57, kAmp, kDrive).arg3, 0u) << "the deleted block's modifier is free";

    // Pastes into a new cell and then into the original one. The delete at the end of each round
    // makes the block available for the next.
    for (const uint32_t cell : { 13u, 0u })
    {
        ASSERT_EQ(Ask(device, 48, 0, 0, cell).status, 0u);
        EXPECT_EQ(Ask(device, 56, 0, 0, kAmpType).arg3, static_cast<uint32_t>(kAmp)) << cell;
        ASSERT_EQ(Ask(device, 50, kAmp).status, 0u) << cell;
        // Each dump message is acknowledged by a 0x64 frame that repeats its function byte,
        // message[5], followed by status 0.
        for (const auto& message : copy)
            EXPECT_EQ(device.Respond(message)[0], Frame(0x64, { message[5], 0 })) << cell;
        EXPECT_NEAR(BitsToFloat(Ask(device, 26, kAmp, kDrive).arg3), 0.625f, 1e-4) << cell; // 16 bits in the dump
        device.WithState([&](DeviceState& state) { EXPECT_EQ(state.working.grid[cell].effectId, kAmp); });
        EXPECT_EQ(static_cast<int32_t>(Ask(device, 115, kAmp).arg3), -1) << "the global link went with the cut";
        EXPECT_NE(Ask(device, 50, kAmp).status, 0u) << "the block is in the grid again";
        ASSERT_EQ(Ask(device, 51).status, 0u) << cell;
    }
}

TEST_F(EditingCommands, BlockValueRequestsTakeACataloguedBlockAndTheEditorsCode)
{
    struct Case
    {
        const char* what;
        uint32_t effectId, code;
        bool accepted;
    };
    // The code must match exactly: 16301 passes and 16300 does not. The block needs no place in
    // the grid, as effect 200 shows, but its id must be known.
    const Case cases[] = {
        { "an amp, current firmware", kAmp, 16301, true },
        { "a reverb, older firmware", kReverb, 10001, true },
        { "a block outside the grid", 200, 16301, true },
        { "an unknown code", kAmp, 16300, false },
        { "no code", kAmp, 0, false },
        { "an effect id the device lacks", 5000, 16301, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Ask(device, 86, c.effectId, c.code).status == 0, c.accepted) << c.what;
}
