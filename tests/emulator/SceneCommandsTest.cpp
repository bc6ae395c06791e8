/*
 * Sends scene, meter and block-state requests to an emulated device and checks each reply against
 * the device's own state. The fixture places block 58 in the working preset with scene 0 current,
 * so the requests have a block to act on. Commands travel through Ask, while WithState gives the
 * tests direct access to what was really stored. Scene numbers go in the payload as one zero-based
 * byte, separate from the effect id and value.
 */
#include "EmulatorTestSupport.h"
#include <cmath>

using namespace emulator;
using namespace emutest;

namespace
{
class SceneCommands : public ::testing::Test
{
protected:
    SceneCommands()
    {
        device.WithState([](DeviceState& state) {
            state.working.grid[0].effectId = kAmp;
            state.working.blocks[kAmp] = BlockState {};
            state.currentScene = 0;
        });
    }

    BlockState Amp()
    {
        // The block is copied out inside WithState, so a test can hold a before and an after
        // snapshot and compare them once the device has moved on.
        BlockState copy;
        device.WithState([&copy](DeviceState& state) { copy = state.working.blocks[kAmp]; });
        return copy;
    }

    static constexpr int kAmp = 58;
    KestrelEmulator device;
};
}

TEST_F(SceneCommands, ChannelAndBypassAreSetAndReadInTheNamedScene)
{
    struct Case
    {
        const char* what;
        uint32_t command, effectId, value;
        std::vector<uint8_t> payload;
        bool accepted;
    };
    // Payload bytes count scenes from 0, so { 4 } is scene 5 and { 8 } would be a ninth scene,
    // which is refused. One device serves the whole table, so what an accepted row writes is still
    // there for the rows after it.
    const Case cases[] = {
        { "channel C in scene 5", 87, kAmp, 2, { 4 }, true },
        { "bypass in scene 3", 89, kAmp, 1, { 2 }, true },
        { "no scene index", 87, kAmp, 1, {}, false },
        { "a ninth scene", 89, kAmp, 1, { 8 }, false },
        { "a channel the block lacks", 87, kAmp, 6, { 1 }, false },
        { "a bypass state above 1", 89, kAmp, 2, { 1 }, false },
        { "a block the preset lacks", 87, 100, 1, { 1 }, false },
    };
    for (const auto& c : cases)
    {
        const auto before = Amp();
        const auto reply = Ask(device, c.command, c.effectId, 0, c.value, c.payload);
        EXPECT_EQ(reply.status == 0, c.accepted) << c.what;
        const auto after = Amp();
        if (!c.accepted)
        {
            // A refused command must leave the values of all scenes as they were, not just the
            // scene it named.
            EXPECT_EQ(after.channel, before.channel) << c.what;
            EXPECT_EQ(after.bypass, before.bypass) << c.what;
            continue;
        }
        const auto scene = c.payload[0];
        const auto& field = c.command == 87 ? after.channel : after.bypass;
        EXPECT_EQ(field[scene], c.value) << c.what;
        // Each set command has its read command one number higher: 87 is read back by 88 and 89 by
        // 90, with the value in arg3.
        EXPECT_EQ(Ask(device, c.command + 1, c.effectId, 0, 0, c.payload).arg3, c.value) << c.what << ": read back";
        // No row writes scene index 0, so a non-zero value here would mean the command hit the
        // current scene instead of the named one.
        EXPECT_EQ((c.command == 87 ? after.channel : after.bypass)[0], 0u) << c.what << ": the current scene kept";
    }
    // Command 23 takes no scene and answers for the current one. It still gives 0 although 87
    // stored channel 2 for scene index 4.
    EXPECT_EQ(Ask(device, 23, kAmp).arg3, 0u) << "the current scene's channel is unchanged";
    EXPECT_NE(Ask(device, 88, kAmp, 0, 0, { 9 }).status, 0u) << "a read of a scene that does not exist";
    EXPECT_NE(Ask(device, 90, 100, 0, 0, { 0 }).status, 0u) << "a read of a block the preset lacks";
}

TEST_F(SceneCommands, MetersAnswerWithTheirIdAndAMovingLevel)
{
    std::vector<float> levels;
    for (int read = 0; read < 8; ++read)
    {
        const auto reply = Ask(device, 76, 0, 5);
        EXPECT_EQ(reply.status, 0u);
        EXPECT_EQ(reply.arg2, 5u) << "the meter id comes back";
        const float level = AsFloat(reply.arg3);
        EXPECT_GE(level, 0.0001f);
        EXPECT_LE(level, 1.0f);
        levels.push_back(level);
    }
    // Eight reads have to contain at least two different levels; a constant level within the
    // limits would pass the loop but fail here.
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()), *std::min_element(levels.begin(), levels.end()));
}

// A block's state record carries its bypass-exclusion word: set for blocks without a bypass parameter, which
// keep their state when a whole scene is bypassed or engaged.
TEST_F(SceneCommands, BlockStateMarksBlocksLeftOutOfSceneBypass)
{
    struct Case
    {
        const char* what;
        uint32_t effectId;
        uint32_t word;
    };
    const Case cases[] = {
        { "Amp 1", kAmp, 0 },
        { "Delay 1", 70, 0 },
        { "the controllers", 2, 1 },
        { "Mixer 1", 126, 0 },
        { "Realtime Analyzer 1", 174, 1 },
        { "Feedback Send 1", 182, 1 },
        { "Scene MIDI", 190, 1 },
    };
    for (const auto& c : cases)
    {
        const auto reply = Ask(device, 1, c.effectId);
        ASSERT_EQ(reply.status, 0u) << c.what;
        // The word occupies payload bytes 36 to 39, so at least 40 bytes must be present before
        // they are indexed.
        ASSERT_GE(reply.payloadLength, 40u) << c.what;
        // The four bytes are joined lowest first: 01 00 00 00 gives 1.
        const uint32_t word = static_cast<uint32_t>(reply.payload[36]) | (static_cast<uint32_t>(reply.payload[37]) << 8)
                              | (static_cast<uint32_t>(reply.payload[38]) << 16)
                              | (static_cast<uint32_t>(reply.payload[39]) << 24);
        EXPECT_EQ(word, c.word) << c.what;
    }
}
