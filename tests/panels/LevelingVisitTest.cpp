#include "device/DeviceRecords.h"
#include "panels/leveling/LevelingVisit.h"
#include <gtest/gtest.h>

using panels::leveling::LevelingPresetOf;

// What the leveling step reads from the current preset: the first cell of each output (-1 when absent, so
// that its meters read 0 and its knob is disabled), the edited flag and the blocks whose controls are enabled.
TEST(LevelingPreset, OutputsAndBlocksOfTheCurrentPreset)
{
    device::PresetStateBlock state;
    state.edited = 1;
    state.cells[5].effectId = 42;
    state.cells[9].effectId = 58;
    state.cells[30].effectId = 42;

    const auto withoutOutput2 = LevelingPresetOf(true, state);
    EXPECT_TRUE(withoutOutput2.valid);
    EXPECT_TRUE(withoutOutput2.edited);
    EXPECT_EQ(withoutOutput2.output1Cell, 5) << "the lower of two cells";
    EXPECT_EQ(withoutOutput2.output2Cell, -1);
    EXPECT_EQ(withoutOutput2.effectIds, (std::vector<juce::uint16> { 42, 58, 42 }));

    state.cells[83].effectId = 43;
    EXPECT_EQ(LevelingPresetOf(true, state).output2Cell, 83);

    const auto invalid = LevelingPresetOf(false, state);
    EXPECT_FALSE(invalid.valid);
    EXPECT_FALSE(invalid.edited) << "an invalid preset lights nothing";
    EXPECT_EQ(invalid.output1Cell, -1);
    EXPECT_TRUE(invalid.effectIds.empty()) << "every control is disabled";
}
