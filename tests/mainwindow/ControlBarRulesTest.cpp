/*
 * Covers the control bar's decisions as plain functions and two small state holders, without
 * building a bar. Status codes, typed entries, device facts and CPU load go in, and actions,
 * indices, texts or visibility flags come out. Presets and scenes are counted from 0 inside and
 * shown with an offset. TapTempo and BeatLamp are handed the time by the caller, so their calls
 * must come in time order.
 */
#include <gtest/gtest.h>
#include <limits>
#include "mainwindow/controlbar/ControlBarRules.h"
#include <cmath>

namespace mainwindow
{
namespace
{

TEST(ControlBarRules, StatusCodesDisableAtStartAndEnableAtEnd)
{
    struct Case
    {
        juce::uint32 code;
        BarStatusAction action;
    };
    // Codes that start an operation disable the bar, and those that end one enable it again. Some
    // ends carry an action of their own, and two codes share ScenesRearranged. Codes without an
    // entry, such as 5 or 0, must leave the bar as it is.
    const Case cases[] = {
        { 3, BarStatusAction::Disable },
        { 49, BarStatusAction::Disable },
        { 115, BarStatusAction::Disable },
        { 4, BarStatusAction::DeviceIdentified },
        { 6, BarStatusAction::DeviceNamed },
        { 8, BarStatusAction::InitializationDone },
        { 10, BarStatusAction::Enable },
        { 50, BarStatusAction::Enable },
        { 116, BarStatusAction::Enable },
        { 1, BarStatusAction::Enable }, // a failed or cancelled operation's end
        { 16, BarStatusAction::DefinitionsRead },
        { 34, BarStatusAction::PresetSaved },
        { 36, BarStatusAction::SnapshotReady },
        { 38, BarStatusAction::SysexExportReady },
        { 42, BarStatusAction::TemplateExportReady },
        { 44, BarStatusAction::ScenesRearranged },
        { 56, BarStatusAction::ScenesRearranged },
        { 48, BarStatusAction::BundleExportReady },
        { 5, BarStatusAction::None },
        { 51, BarStatusAction::None },
        { 0, BarStatusAction::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusActionFor(c.code), c.action) << c.code;
}

TEST(ControlBarRules, SceneEntryAcceptsOneToEightWithOrWithoutPrefix)
{
    struct Case
    {
        const char* text;
        int scene; // -1: refused
    };
    // The entry counts from 1 and the result from 0. Outer spaces, either case of the prefix and a
    // leading zero are accepted, so " S08 " gives 7, while 0, 9 and a bare prefix are refused.
    const Case cases[] = { { "s2", 1 }, { "S3", 2 }, { "3", 2 },  { " S08 ", 7 }, { "S9", -1 },
                           { "0", -1 }, { "", -1 },  { "s", -1 }, { "S1", 0 } };
    for (const auto& c : cases)
    {
        const auto scene = SceneFromEntry(c.text);
        EXPECT_EQ(scene.has_value() ? *scene : -1, c.scene) << c.text;
    }
}

TEST(ControlBarRules, PresetEntryTakesTheDisplayOffsetOff)
{
    EXPECT_EQ(PresetFromEntry("12", 0), 12u);
    EXPECT_EQ(PresetFromEntry("12", 1), 11u);
    // The result is unsigned, so a plain 0 - 1 would wrap to a huge preset number.
    EXPECT_EQ(PresetFromEntry("0", 1), 0u) << "below the offset gives preset 0";
    EXPECT_EQ(PresetFromEntry("0", 0), 0u);
}

TEST(ControlBarRules, PresetRangeAndNumberFormatFollowTheDevice)
{
    BarDeviceFacts kestrel { true, true, 16, 33, 2, 0 };
    EXPECT_EQ(PresetCountFor(kestrel), 512) << "no slot count reported";
    EXPECT_FALSE(IsWideUnit(kestrel));
    // A reported slot count takes precedence over what the model and firmware suggest, and 1024
    // slots also make the unit wide. Without known device information it is not wide, even though
    // the slot count is still there.
    kestrel.presetSlots = 1024;
    EXPECT_EQ(PresetCountFor(kestrel), 1024);
    EXPECT_TRUE(IsWideUnit(kestrel));
    kestrel.infoKnown = false;
    EXPECT_FALSE(IsWideUnit(kestrel));

    // With no slot count the firmware can matter: on this model 15, 4 gives 768 and 15, 3 gives
    // 512.
    EXPECT_EQ(PresetCountFor({ true, true, 6, 15, 4, 0 }), 768);
    EXPECT_EQ(PresetCountFor({ true, true, 6, 15, 3, 0 }), 512);
    EXPECT_EQ(PresetCountFor({ true, true, 3, 1, 0, 0 }), 384);
    EXPECT_EQ(PresetCountFor({ true, true, 40, 1, 0, 300 }), 300);
    // With no device the count is 0, whatever slot count is left in the facts.
    EXPECT_EQ(PresetCountFor({ false, false, 16, 0, 0, 1024 }), 0);

    // The offset is added before padding to three digits, or four on a wide unit: 5 with offset 1
    // gives 006.
    EXPECT_EQ(PresetNumberText(5, 0, false), "005");
    EXPECT_EQ(PresetNumberText(5, 1, false), "006");
    EXPECT_EQ(PresetNumberText(5, 0, true), "0005");
    EXPECT_EQ(PresetNumberText(1023, 1, true), "1024");
    EXPECT_EQ(SceneNumberText(7), "S08");
    EXPECT_EQ(SceneNumberText(0), "S01");
    EXPECT_EQ(SceneNumberText(-1), "");
}

TEST(ControlBarRules, SceneStepsWrapOverEight)
{
    EXPECT_EQ(NextScene(7, true), 0);
    EXPECT_EQ(NextScene(0, false), 7);
    EXPECT_EQ(NextScene(3, true), 4);
    EXPECT_EQ(NextScene(3, false), 2);
}

TEST(ControlBarRules, CpuWarningFromEightyFivePercent)
{
    // From 85 on, the warning takes the meter's place; below that the meter shows the load as a
    // fraction of 1.
    const auto warned = CpuViewFor(85.0f, true);
    EXPECT_EQ(warned.text, "CPU 85.0%");
    EXPECT_FALSE(warned.meterVisible);
    EXPECT_TRUE(warned.warningVisible);
    EXPECT_TRUE(warned.infoVisible);

    const auto below = CpuViewFor(84.9f, true);
    EXPECT_TRUE(below.meterVisible);
    EXPECT_FALSE(below.warningVisible);
    // The raw value decides, not the text: 84.99 would round to 85.0 at one decimal and still does
    // not warn.
    EXPECT_FALSE(CpuViewFor(84.99f, true).warningVisible);
    EXPECT_NEAR(below.meterLevel, 0.849f, 1e-5f);

    EXPECT_TRUE(CpuViewFor(95.0f, false).meterVisible) << "the generic bar never warns";
    EXPECT_EQ(CpuViewFor(37.5f, true).text, "CPU 37.5%");
    // The level is kept within 0 and 1 for loads that are no number or above 100.
    EXPECT_EQ(CpuViewFor(std::nanf(""), true).meterLevel, 0.0f);
    EXPECT_EQ(CpuViewFor(140.0f, false).meterLevel, 1.0f);
}

TEST(ControlBarRules, AmpTexts)
{
    // The channel counts from 0 and is shown as a letter, so 1 is B and 3 is D. An unused amp
    // shows neither channel nor name.
    EXPECT_EQ(AmpInfoText(1, true, 1, "Brit 800"), "Amp 1: (B) Brit 800");
    EXPECT_EQ(AmpInfoText(1, false, 0, "Brit 800"), "Amp 1: Not Used");
    EXPECT_EQ(AmpInfoText(2, true, 3, "Jazz 120"), "Amp 2: (D) Jazz 120");
}

TEST(ControlBarRules, TapTempoPairsTapsLessThanTwoSecondsApart)
{
    TapTempo taps;
    EXPECT_FALSE(taps.Tap(1000.0).has_value());
    // 500 ms between the taps gives 60000 / 500 = 120. The pair is then used up, so the tap at
    // 1600 has no partner.
    EXPECT_EQ(taps.Tap(1500.0), std::optional<int>(120));
    EXPECT_FALSE(taps.Tap(1600.0).has_value()) << "the next tap starts a new pair";
    EXPECT_FALSE(taps.Tap(3600.0).has_value()) << "2000 ms or more only restarts the measurement";
    EXPECT_FALSE(taps.Tap(3600.5).has_value()) << "a tap less than 1 ms later is ignored, not divided by";
    // Measured from the tap at 3600, which the ignored one did not end.
    EXPECT_EQ(taps.Tap(4100.0), std::optional<int>(120));
}

TEST(ControlBarRules, TempoReplyValueIsAPositionInTheTempoRange)
{
    struct Case
    {
        float value;
        std::optional<juce::uint32> tempo;
    };
    // The value is a share of the range from 24 to 250, which spans 226: 76 / 226 leads back to 24
    // + 76 = 100. Values outside 0 to 1 are held at the ends, but NaN needs its own answer because
    // no comparison with it holds.
    const Case cases[] = { { 0.0f, 24u },  { 1.0f, 250u }, { (100.0f - 24.0f) / 226.0f, 100u },
                           { 1.5f, 250u }, { -0.5f, 24u }, { std::numeric_limits<float>::quiet_NaN(), std::nullopt } };
    for (const auto& c : cases)
        EXPECT_EQ(TempoOfReplyValue(c.value, 24.0f, 250.0f), c.tempo) << c.value;
}

TEST(ControlBarRules, TempoLampFlashesOnEachBeatForAtLeastOneHundredMs)
{
    BeatLamp lamp;
    // 120 beats a minute are 500 ms apart. The lamp is lit for the first 100 ms of a beat, with
    // 1100 already dark, and lights again at 1500.
    const juce::uint32 period = 60000 / 120;
    EXPECT_TRUE(lamp.Update(1000, period));
    EXPECT_TRUE(lamp.Update(1099, period));
    EXPECT_FALSE(lamp.Update(1100, period));
    EXPECT_FALSE(lamp.Update(1499, period));
    EXPECT_TRUE(lamp.Update(1500, period));
    EXPECT_FALSE(lamp.Update(1650, period));

    BeatLamp noTempo;
    // A period of 0 stands for no tempo and keeps the lamp lit at each 33 ms step.
    for (juce::uint32 t = 0; t < 1000; t += 33)
        EXPECT_TRUE(noTempo.Update(t, 0));
}

TEST(ControlBarRules, FirstVisibleToolPanelPicksTheHighlightedButton)
{
    ToolPanelState state;
    EXPECT_EQ(ActiveToolButton(state), "");
    state.sceneManager = true;
    EXPECT_EQ(ActiveToolButton(state), "btnSceneManager");
    // Both flags are set now, and quick build wins over the scene manager.
    state.quickBuild = true;
    EXPECT_EQ(ActiveToolButton(state), "btnQuickBuild");
    // A fresh state, because the flags set above would win over the editor's block. An id without
    // a button of its own, such as 58, highlights nothing.
    ToolPanelState editor;
    editor.editorEffectId = 2;
    EXPECT_EQ(ActiveToolButton(editor), "btnControllers");
    editor.editorEffectId = 1;
    EXPECT_EQ(ActiveToolButton(editor), "btnSetup");
    editor.editorEffectId = 201;
    EXPECT_EQ(ActiveToolButton(editor), "btnPerform");
    editor.editorEffectId = 58;
    EXPECT_EQ(ActiveToolButton(editor), "");
}

// The device's line names it once, with the model only where the name does not already say it.
TEST(ControlBarRules, TheConnectedDeviceLineNamesTheModelOnce)
{
    // The bytes go through fromUTF8 because JUCE's plain char constructor expects ASCII.
    const auto dash = juce::String::fromUTF8(" \xe2\x80\x94 ");
    const struct
    {
        const char* name;
        const char* expected;
    } lines[] = { { "Virtual Kestrel", "Virtual Kestrel" }, { "Stage Rig", "Stage Rig (Kestrel)" }, { "", "Kestrel" } };
    for (const auto& line : lines)
        EXPECT_EQ(ConnectedDeviceText(line.name, "Kestrel", "33.02"),
                  juce::String(line.expected) + dash + "Firmware 33.02")
            << line.name;
}
}
}
