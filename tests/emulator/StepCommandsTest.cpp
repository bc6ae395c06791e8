/*
 * Sends set, step and reset commands for one block's parameters and compares the reply with the
 * value the device stored. The fixture puts block 58 into the working preset with a default state,
 * and Stored looks into that state without going through a command. Parameter values travel as the
 * bit pattern of a float in a 32-bit argument, hence Bits on the way in and AsFloat on the way
 * out.
 */
#include "EmulatorTestSupport.h"

using namespace emulator;
using namespace emutest;

namespace
{
// The amplifier of the working preset, with its gain (a knob) and its type (a list).
class StepCommands : public ::testing::Test
{
protected:
    StepCommands()
    {
        device.WithState([](DeviceState& state) {
            state.working.grid[0].effectId = kAmp;
            state.working.blocks[kAmp] = BlockState {};
        });
    }

    float Stored(int paramId)
    {
        // A result of -1 means that no value is stored for the parameter; the values used in these
        // tests are not negative.
        float value = -1.0f;
        device.WithState([&](DeviceState& state) {
            const auto& values = state.working.blocks[kAmp].values[0];
            const auto found = values.find(paramId);
            value = found == values.end() ? -1.0f : found->second;
        });
        return value;
    }

    static constexpr int kAmp = 58;
    static constexpr uint32_t kGain = 1;
    static constexpr uint32_t kType = 0;
    KestrelEmulator device;
};
}

TEST_F(StepCommands, StepsMoveFromTheStoredValueAndResetRestoresTheDefault)
{
    // A known start is needed because the steps below are relative to what is stored.
    ASSERT_EQ(Ask(device, 82, kAmp, kGain, Bits(0.5f)).status, 0u);
    struct Case
    {
        uint32_t command;
        float expected;
    };
    // The rows build on each other and cannot be reordered. From 0.5, command 12 adds 0.01 twice
    // (0.51, 0.52), 13 takes 0.01 off (0.51), 10 adds 0.001 (0.511) and 11 takes it off again
    // (0.51).
    const Case cases[] = { { 12, 0.51f }, { 12, 0.52f }, { 13, 0.51f }, { 10, 0.511f }, { 11, 0.51f } };
    for (const auto& c : cases)
    {
        const auto reply = Ask(device, c.command, kAmp, kGain, 0);
        EXPECT_EQ(reply.status, 0u) << c.command;
        EXPECT_EQ(reply.commandId, c.command);
        // Repeated decimal steps do not add up exactly in a float, so a small tolerance is
        // allowed.
        EXPECT_NEAR(AsFloat(reply.arg3), c.expected, 1e-5) << c.command;
        EXPECT_NEAR(Stored(kGain), c.expected, 1e-5) << c.command;
        EXPECT_FALSE(PayloadText(reply).isEmpty()) << "the reply shows the new value";
    }
    const auto reset = Ask(device, 15, kAmp, kGain, 0);
    EXPECT_EQ(reset.status, 0u);
    // The default itself is not spelled out: it only has to differ from the last stepped value,
    // and the reply has to report the same number that was stored.
    EXPECT_NE(Stored(kGain), 0.51f);
    EXPECT_FLOAT_EQ(AsFloat(reset.arg3), Stored(kGain));
}

TEST_F(StepCommands, ListsStepOneEntryAndStopAtTheEnds)
{
    EXPECT_EQ(Ask(device, 9, kAmp, kType, Bits(0.0f)).status, 0u);
    // The list is on its first entry, so a step down answers with the unchanged value, compared
    // bit for bit.
    EXPECT_EQ(Ask(device, 13, kAmp, kType, 0).arg3, Bits(0.0f)) << "no step below the first entry";
    const auto up = Ask(device, 12, kAmp, kType, 0);
    // Only a rise above 0 is required, since the size of one list step depends on the number of
    // entries. The step down must then return to the first entry.
    EXPECT_GT(AsFloat(up.arg3), 0.0f);
    const auto down = Ask(device, 13, kAmp, kType, 0);
    EXPECT_FLOAT_EQ(AsFloat(down.arg3), 0.0f);
    EXPECT_NE(Ask(device, 12, kAmp, 999, 0).status, 0u) << "an unknown parameter";
}
