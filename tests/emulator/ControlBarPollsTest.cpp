/*
 * Sends the emulated device the status requests a control bar polls and checks the answers. State
 * changed directly through WithState must show in the next reply, and a tempo written by command
 * must read back.
 */
#include "EmulatorTestSupport.h"
#include <gtest/gtest.h>
#include <set>

namespace
{
using emutest::Ask;

float CpuOfState(emulator::KestrelEmulator& device)
{
    const auto state = Ask(device, 46);
    // Bytes 12 to 15 hold the load as a little-endian float. A shorter payload gives -1, which
    // fails the caller's lower bound.
    if (state.payloadLength < 16)
        return -1.0f;
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(state.payload[static_cast<size_t>(12 + i)]) << (8 * i);
    return emutest::AsFloat(bits);
}

TEST(ControlBarPolls, CurrentStateCarriesACpuLoadThatMoves)
{
    emulator::KestrelEmulator device;
    std::set<float> seen;
    for (int i = 0; i < 5; ++i)
    {
        const float load = CpuOfState(device);
        EXPECT_GT(load, 0.0f);
        EXPECT_LT(load, 100.0f);
        seen.insert(load);
    }
    // A set drops repeats, so at least two of the five readings must differ.
    EXPECT_GT(seen.size(), 1u);

    device.WithState([](emulator::DeviceState& state) { state.cpuLoadPercent = 85.0f; });
    EXPECT_EQ(CpuOfState(device), 85.0f);
}

TEST(ControlBarPolls, AnswersTheBarsStatusValues)
{
    emulator::KestrelEmulator device;
    EXPECT_EQ(Ask(device, 27, 1, 72).arg3, 0u) << "presets numbered from 0";
    device.WithState([](emulator::DeviceState& state) {
        // FindLiveBlock can return null, hence the guard.
        if (auto* global = emulator::FindLiveBlock(state, 1))
            global->values[0][72] = 1.0f;
    });
    EXPECT_EQ(Ask(device, 27, 1, 72).arg3, 1u);
    EXPECT_EQ(Ask(device, 27, 1, 67).status, 0u);

    const auto tempo = Ask(device, 26, 2, 32);
    EXPECT_EQ(tempo.status, 0u);
    EXPECT_TRUE(emutest::PayloadText(tempo).startsWith("120")) << emutest::PayloadText(tempo);
    EXPECT_EQ(Ask(device, 9, 2, 32, emutest::Bits(100.0f)).status, 0u);
    EXPECT_TRUE(emutest::PayloadText(Ask(device, 26, 2, 32)).startsWith("100"));
}
}
