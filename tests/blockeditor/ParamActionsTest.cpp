#include "EditorRig.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "device/DeviceOperation.h"
#include "effects/EffectTypes.h"
#include "paramctrl/widgets/KvReadoutCtrl.h"

namespace specialtest
{
class SpecialParams : public blockeditortest::EditorRig
{
protected:
    emulator::RequestTally& Tally() { return Device().Emulator().Tally(); }

    juce::String EmulatorName()
    {
        juce::String name;
        Device().Emulator().WithState([&](emulator::DeviceState& state) { name = state.identity.deviceName; });
        return name;
    }

    // The user types text into the Global block's device-name readout.
    void TypeDeviceName(const juce::String& text)
    {
        editor->SelectBlock(1, false);
        auto readout = paramctrl::CreateReadoutCtrl({});
        readout->effectId = 1;
        readout->paramId = 1334;
        readout->GetReadout()->enteredText = text;
        editor->GetParamActions().SendDeviceName(readout.get());
    }
};

// A typed name reaches the device character by character; the device's new name is read back.
TEST_F(SpecialParams, RenamingTheDeviceChangesItsName)
{
    struct Case
    {
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        { "  Stage Left  ", "Stage Left" },
        { "Abc", "Abc" },
        { "0123456789012345678901234567890123456789", "01234567890123456789012345678901" }, // 32 characters
    };
    for (const auto& c : cases)
    {
        TypeDeviceName(c.typed);
        ASSERT_TRUE(RefreshUntil([&] {
            return editor->GetPending().empty() && !manager->Operations().IsRunning(device::OP_QUERY_DEVICE_NAME);
        }));
        EXPECT_EQ(EmulatorName(), c.name);
        // The device's name reply carries at most 31 characters.
        EXPECT_EQ(manager->Identity().deviceText, juce::String(c.name).substring(0, 31));
    }
    // 32 characters and 32 read-backs per name; a short name is padded with zeros.
    EXPECT_EQ(Tally().CommandCount(9, 1, 1334 + 31), 3);
    EXPECT_EQ(Tally().CommandCount(0, 1, 1334), 3);
}

// Taps on the Ten-Tap Delay's learn button write the tap times, never the feedback.
TEST_F(SpecialParams, TapLearnWritesTheTapTimesOnTheClock)
{
    const auto tenTap = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(38));
    editor->SelectBlock(tenTap, false);
    Tally().Reset();
    for (int tap = 0; tap < 4; ++tap)
    {
        editor->GetParamActions().TapLearn(false);
        clock.Advance(500);
    }
    ASSERT_TRUE(RefreshUntil([&] { return editor->GetPending().empty(); }));
    // Time 1 is cleared by the first tap and set by the three others; time 4 only ever cleared.
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 17), 4);
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 19), 4);
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 20), 4);
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 16), 0);
}
}
