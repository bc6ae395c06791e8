/*
 * Switches the emulated tuner on and off and checks its readings and its effect on the meters. The
 * switch is a message of its own, sent as a raw frame through Respond, while readings and meters
 * are fetched with Ask. Since the tuner state lives in the device, each test starts from a stopped
 * tuner and the order of its switches matters.
 */
#include "EmulatorTestSupport.h"
#include "emulator/TunerReadings.h"
#include <cmath>

using namespace emulator;
using namespace emutest;

namespace
{
class TunerCommands : public ::testing::Test
{
protected:
    void Switch(uint8_t code)
    {
        const auto replies = device.Respond(Frame(0x12, { code }));
        // The count is asserted before the reply is indexed. A failed assertion leaves only this
        // helper, and the calling test carries on.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0][5], 0x64) << "acknowledged with a status message";
    }
    bool TunerOn()
    {
        bool on = false;
        device.WithState([&on](DeviceState& state) { on = state.tunerOn; });
        return on;
    }
    // Command 25 on effect 35 gives a reading by number: 1 is the note, 2 the frequency, 3 the
    // cents and 4 the string.
    float Reading(uint32_t param) { return AsFloat(Ask(device, 25, 35, param).arg3); }

    KestrelEmulator device;
};
}

TEST_F(TunerCommands, SwitchMessageStartsAndStopsTheTuner)
{
    EXPECT_FALSE(TunerOn());
    Switch(0x1E);
    EXPECT_TRUE(TunerOn());
    Switch(0x05);
    EXPECT_TRUE(TunerOn()) << "an unknown code leaves the tuner alone";
    Switch(0x08);
    EXPECT_FALSE(TunerOn());
}

TEST_F(TunerCommands, ReadingsAreSilentUntilTheTunerRunsThenDriftWithinAString)
{
    // A stopped tuner still answers with status 0; silence shows as a value of 0, not as an error.
    for (uint32_t param = 1; param <= 4; ++param)
    {
        const auto reply = Ask(device, 25, 35, param);
        EXPECT_EQ(reply.status, 0u);
        EXPECT_EQ(AsFloat(reply.arg3), 0.0f) << "stopped tuner, reading " << param;
    }
    Switch(0x1E);
    // Both start outside the allowed range of -50 to 50 cents, so the first reading replaces them
    // both.
    float lowest = 100.0f;
    float highest = -100.0f;
    for (int i = 0; i < 120; ++i)
    {
        // The four readings are separate requests, so each is checked against its own range and
        // not against the others.
        const float cents = Reading(3);
        const float note = Reading(1);
        const float string = Reading(4);
        const float frequency = Reading(2);
        lowest = std::min(lowest, cents);
        highest = std::max(highest, cents);
        ASSERT_GE(cents, -50.0f);
        ASSERT_LE(cents, 50.0f);
        // The note is a float that must hold a whole number from 0 to 11.
        ASSERT_EQ(note, std::floor(note));
        ASSERT_GE(note, 0.0f);
        ASSERT_LT(note, 12.0f);
        ASSERT_GE(string, 0.0f);
        ASSERT_LE(string, 5.0f);
        ASSERT_GT(frequency, 70.0f);
        ASSERT_LT(frequency, 360.0f);
    }
    EXPECT_LT(lowest, -3.0f) << "the pitch goes flat";
    EXPECT_GT(highest, 3.0f) << "and sharp";
}

TEST_F(TunerCommands, RunningTunerMutesTheOutputMetersButNotTheInputs)
{
    auto level = [this](uint32_t meter) { return AsFloat(Ask(device, 76, 0, meter).arg3); };
    // Reading the output before the tuner starts shows that the later 0 is caused by the mute and
    // not by a meter that is always silent.
    EXPECT_GT(level(8), 0.0f);
    Switch(0x1E);
    EXPECT_EQ(level(8), 0.0f) << "analog out 1L";
    EXPECT_EQ(level(31), 0.0f) << "USB out 8";
    EXPECT_GT(level(0), 0.0f) << "the instrument input still reads";
    Switch(0x08);
    EXPECT_GT(level(8), 0.0f);
}

TEST_F(TunerCommands, TheTunerBlockHasNoSettingsOfItsOwn)
{
    // Command 26 is refused here with the specific status 2, while the out-of-range reading below
    // only has to fail.
    EXPECT_EQ(Ask(device, 26, 35, 0).status, 2u) << "no parameter 0 on the tuner block";
    EXPECT_NE(Ask(device, 25, 35, 5).status, 0u) << "readings are 1 to 4";
}
