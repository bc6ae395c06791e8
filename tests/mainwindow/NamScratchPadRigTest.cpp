#include "blockeditor/EditorRig.h"
#include "comm/wire/BlockTypeIds.h"
#include "mainwindow/NamScratchPadSelection.h"
#include <gtest/gtest.h>

namespace namscratchpadtest
{
// The block editor over an emulated Kestrel whose preset holds NAM Player 1, its model slot at 0.
class NamScratchPadRig : public blockeditortest::EditorRig
{
protected:
    void SetUp() override
    {
        Device().Emulator().WithState([](emulator::DeviceState& state) {
            state.working.grid[7].effectId = kestrel::kFirstEffectIdNamPlayer;
            state.working.blocks[kestrel::kFirstEffectIdNamPlayer] = emulator::BlockState {};
        });
        EditorRig::SetUp();
    }

    // The model slot NAM Player 1 holds on the emulated Kestrel (its catalogue range is 0 to 255).
    int DeviceSlot() { return juce::roundToInt(EmulatorValue(kestrel::kFirstEffectIdNamPlayer, 0, 0) * 255.0f); }
};

// After an audition the host points NAM Player 1 at the scratch pad through the block editor: the device takes
// the scratch pad's index as the model slot (not the tone type).
TEST_F(NamScratchPadRig, AnAuditionPointsNamPlayer1AtTheScratchPad)
{
    ASSERT_TRUE(manager->Nam().IsNamAvailable());
    const auto scratchPad = static_cast<int>(manager->Features().GetNamSlotCount());
    ASSERT_GT(scratchPad, 0);
    ASSERT_NE(DeviceSlot(), scratchPad);
    const float toneType = EmulatorValue(kestrel::kFirstEffectIdNamPlayer, 9, 0);

    EXPECT_TRUE(mainwindow::SelectNamScratchPad(editor.get(), manager.get(), &effects));
    EXPECT_TRUE(RefreshUntil([&] { return DeviceSlot() == scratchPad; })) << "device slot " << DeviceSlot();
    EXPECT_EQ(EmulatorValue(kestrel::kFirstEffectIdNamPlayer, 9, 0), toneType);
    EXPECT_FALSE(mainwindow::SelectNamScratchPad(nullptr, manager.get(), &effects)) << "no editor, no request";
}
}
