#include "EmulatorTestSupport.h"
#include "emulator/CabErase.h"

using namespace emulator;
using namespace emutest;

// The clear-cab request empties a user slot from firmware 17 on; anything else is refused and changes nothing.
TEST(CabErase, EmptiesUserSlotsFromFirmware17AndRefusesTheRest)
{
    struct Case
    {
        int firmware;
        uint8_t bank, slotLow, slotHigh;
        uint8_t result;
    };
    const Case cases[] = {
        { 17, 2, 5, 0, 0 }, // U1 slot 6
        { 33, 3, 0x7F, 7, 0 }, // U2 slot 1024
        { 33, 6, 3, 0, 0 }, // the Lumen bank
        { 16, 2, 5, 0, 2 }, // before the request existed
        { 33, 0, 5, 0, 2 }, // a factory bank
        { 33, 6, 64, 0, 2 }, // past the Lumen bank's 64 slots
    };
    for (const auto& c : cases)
    {
        KestrelEmulator device;
        device.SetFirmware(c.firmware, 0);
        const int cab = c.bank * 1024 + (c.slotLow | (c.slotHigh << 7));
        device.WithState([cab](DeviceState& state) { state.cabNames[cab] = "Mine"; });
        const auto replies = device.Respond(Frame(kClearCabFunction, { c.bank, c.slotLow, c.slotHigh }));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0][5], 0x64);
        EXPECT_EQ(replies[0][6], kClearCabFunction);
        EXPECT_EQ(replies[0][7], c.result) << c.firmware << " bank " << int(c.bank);
        bool named = false;
        device.WithState([&](DeviceState& state) { named = state.cabNames.count(cab) != 0; });
        EXPECT_EQ(named, c.result != 0) << c.firmware << " bank " << int(c.bank);
    }
}
