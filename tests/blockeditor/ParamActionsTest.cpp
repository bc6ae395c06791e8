#include "EditorRig.h"
#include "blockeditor/paramactions/ParamActions.h"
#include "device/DeviceOperation.h"
#include "effects/EffectTypes.h"
#include "controls/readout/KestrelReadout.h"
#include "controls/buttons/LUMPaintedButton.h"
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
            return editor->Conversation().GetPending().empty()
                   && !manager->Operations().IsRunning(device::OP_QUERY_DEVICE_NAME);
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
    ASSERT_TRUE(RefreshUntil([&] { return editor->Conversation().GetPending().empty(); }));
    // Time 1 is cleared by the first tap and set by the three others; time 4 only ever cleared.
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 17), 4);
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 19), 4);
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 20), 4);
    EXPECT_EQ(Tally().CommandCount(9, tenTap, 16), 0);
}

// The Controllers block's "Scene Controllers" page holds, for each of the four scene controllers, its value in each scene
// and a Set All value with its button: 50 typed as controller 2's value, then its Set All, puts half of the range
// on controller 2 in all eight scenes and writes nothing of the other controllers.
TEST_F(SpecialParams, TheSceneControllerPageSetsAControllersEightScenesAtOnce)
{
    constexpr juce::uint16 kControllers = 2;
    constexpr int kFirstValue = 72; // controller n, scene s: 72 + 8 (n - 1) + (s - 1)
    editor->SelectBlock(kControllers, true);
    LUMLabelComponent* tab = nullptr;
    for (int i = 0; i < 10 && tab == nullptr; ++i)
        if (auto* shown = editor->GetPageTab(i);
            shown != nullptr && shown->isVisible() && shown->getText() == "Scene Controllers")
            tab = shown;
    ASSERT_NE(tab, nullptr) << "the Controllers block has no Scene Controllers tab";
    tab->PostChangeOf(Activated, 0, true);
    const auto control = [&](int paramId) {
        return editor->FindParamControl(kControllers, static_cast<juce::uint16>(paramId));
    };
    ASSERT_TRUE(RefreshUntil([&] {
        auto* last = control(kFirstValue + 31);
        return last != nullptr && last->valueText.isNotEmpty();
    }));
    for (int n = 0; n < 4; ++n)
    {
        SCOPED_TRACE(n + 1);
        for (int s = 0; s < 8; ++s)
            EXPECT_NE(control(kFirstValue + 8 * n + s), nullptr) << "scene " << s + 1;
        EXPECT_NE(dynamic_cast<KestrelReadout*>(control(65524 + n)), nullptr) << "Set All value";
        EXPECT_NE(dynamic_cast<LUMPaintedButton*>(control(65520 + n)), nullptr) << "Set All";
    }

    Tally().Reset();
    auto* value = dynamic_cast<KestrelReadout*>(control(65525));
    ASSERT_NE(value, nullptr);
    value->enteredText = "50";
    value->PostChangeOf(ValueTyped, 0, true);
    dynamic_cast<LUMPaintedButton*>(control(65521))->triggerClick();
    const auto channel = editor->CurrentChannelOf(kControllers);
    ASSERT_TRUE(RefreshUntil([&] {
        for (int s = 0; s < 8; ++s)
            if (EmulatorValue(kControllers, kFirstValue + 8 + s, channel) != 0.5f)
                return false;
        return true;
    })) << EmulatorValue(kControllers, kFirstValue + 8, channel);
    for (int id = kFirstValue; id < kFirstValue + 32; ++id)
        if (id < kFirstValue + 8 || id >= kFirstValue + 16)
        {
            EXPECT_EQ(Tally().CommandCount(9, kControllers, static_cast<juce::uint32>(id)), 0) << id;
        }
}
}
