/*
 * Checks the change counter an emulated device reports for effect 58: it must take an unseen value
 * after a bypass, a scene or preset change and a delete with reinsertion, and firmware 14.4 must
 * refuse the query that 14.5 answers.
 */
#include "EmulatorTestSupport.h"
#include <set>

namespace
{
using emutest::Ask;

// The change counter of a block as the device reports it (command 132).
uint32_t CounterOf(emulator::KestrelEmulator& device, uint32_t effectId)
{
    return Ask(device, 132, effectId).arg3;
}

TEST(BlockChangeCounters, EveryChangeOfABlockMovesItsCounterToAValueNotSeenBefore)
{
    emulator::KestrelEmulator device;
    // Seeded with the starting counter, so the first change must already differ from it.
    std::set<uint32_t> seen { CounterOf(device, 58) };
    const auto expectNew = [&](const char* what) {
        const auto counter = CounterOf(device, 58);
        EXPECT_TRUE(seen.insert(counter).second) << what << ": " << counter;
    };

    Ask(device, 18, 58, 0, 1);
    expectNew("bypass");
    Ask(device, 36, 0, 0, 2);
    expectNew("scene change");
    Ask(device, 39, 0, 0, 5);
    expectNew("preset change");
    Ask(device, 39, 0, 0, 0);
    expectNew("back to the first preset");

    // Amp 58 deleted and inserted again: a fresh block with a counter of its own.
    device.WithState([](emulator::DeviceState& state) {
        for (auto& cell : state.working.grid)
            if (cell.effectId == 58)
                cell.effectId = 0;
        state.working.blocks.erase(58);
        state.gridPosition = 9;
    });
    // Read directly instead of through expectNew, so this 0 does not enter the set of seen values.
    EXPECT_EQ(CounterOf(device, 58), 0u) << "no such block";
    ASSERT_EQ(Ask(device, 50, 58).status, 0u);
    expectNew("inserted again");
}

TEST(BlockChangeCounters, FirmwareBefore1405DoesNotKnowTheCounterQuery)
{
    emulator::KestrelEmulator device;
    device.SetFirmware(14, 4);
    EXPECT_NE(Ask(device, 132, 58).status, 0u);
    device.SetFirmware(14, 5);
    EXPECT_EQ(Ask(device, 132, 58).status, 0u);
    // A missing block's counter reads 0, so the block's own must be something else.
    EXPECT_NE(Ask(device, 132, 58).arg3, 0u);
}
}
