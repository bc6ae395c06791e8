#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

namespace ppeditrun
{
// The control bar's "FC Per-Preset" and FC buttons.
constexpr auto kPerPresetButton = "bar.btnPerPresetFc";
constexpr auto kFcButton = "bar.btnFootControl";
// The layout editor's switch 1 and its override row.
constexpr auto kLayoutSwitchOne = "fc.switch.1";
constexpr auto kOverrideList = "fc.ddOverride", kOverrideHelp = "fc.labelOverrideHelp";
constexpr auto kOverrideEdit = "fc.btnOverrideEdit";
constexpr auto kOverrideReset = "fc.btnOverrideClear";
// The per-preset editor's tap rows and its "Edit Links".
constexpr auto kTapCategory = "pp.ddTapCategory";
constexpr auto kTapValueOne = "pp.ddTapValue1";
constexpr auto kLinksButton = "pp.btnLayoutLinks";
constexpr auto kLinksDialog = "fc.FcLayoutLinksDlg";
// The ring colours: Default, Blue; the colours a ring lights in while Off and on Default.
constexpr int kDefault = 0, kBlue = 5;
constexpr auto kOffRing = "FF303030", kDefaultRing = "FF5A5A5A";

juce::String Swatch(int ringColour)
{
    return "pp.swatch." + juce::String(ringColour);
}

// Per-preset switch n (1..24) of the per-preset editor.
juce::String PerPresetSwitch(int n)
{
    return "pp.switch." + juce::String(n);
}
}

// The control bar's "FC Per-Preset" button shows the per-preset editor with PP# 1's ring colour as the emulated
// Kestrel holds it (Default); the player picks Blue, and the editor reads Blue back from the device. Then the layout
// editor's override row makes PP# 1 override switch 1, its "Reset" takes that off, the row then makes PP# 2
// override it, and its "Edit" opens the per-preset editor on PP# 2, whose tap category, stepped from None to Bank
// with the keyboard, goes to the device and the rows, filled again from its answer, show Bank's first value, and
// its Default ring turns from Off to Bank's colour; its "Edit Links" opens the switch's layout links.
TEST_F(DrivenRun, PerPresetEditorShowsAndWritesTheDevicesRingColour)
{
    using namespace ppeditrun;
    if (!StartDriven())
        return;
    const auto log = [this] { return EditorLog(); };
    ASSERT_TRUE(WaitForStartUpDone()) << log();
    ActWhenReady({ "click", kPerPresetButton }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(Swatch(kBlue), "showing", "1", kStartLimitMs)) << "no per-preset editor\n" << log();
    ASSERT_TRUE(driver.WaitForValue(Swatch(kDefault), "toggle", "1", kStartLimitMs))
        << "PP# 1's Default colour never showed\n"
        << log();

    // Blue is on once the device has answered with it; Default is off then.
    ActWhenReady({ "click", Swatch(kBlue) }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(Swatch(kBlue), "toggle", "1", kStartLimitMs)) << log();
    EXPECT_EQ(driver.Get(Swatch(kDefault), "toggle"), "0");

    // The layout editor (the control bar's FC button) on layout 1, switch 1: its override list stepped from None to
    // PP# 1 shows "Override: PP# 1" on the switch once the device has taken it; "Reset" takes it off the device
    // again; stepped on to PP# 2 (1 on parameter 960) it shows "Override: PP# 2", whose "Edit" then brings the
    // per-preset editor back with PP# 2 selected.
    ActWhenReady({ "click", kFcButton }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kLayoutSwitchOne, "showing", "1", kStartLimitMs)) << "no layout editor\n" << log();
    ASSERT_TRUE(driver.WaitForValue(kOverrideList, "enabled", "1", kStartLimitMs)) << log();
    ASSERT_EQ(driver.Get(kLayoutSwitchOne, "note"), "") << "the emulated Kestrel starts without overrides";
    // The list steps from the override the device answered: its help shows once the device has, and the list
    // shows the override it steps from.
    ASSERT_TRUE(driver.WaitFor(
        kOverrideHelp, "text", [](const juce::String& text) { return text.isNotEmpty(); }, kStartLimitMs))
        << log();
    const auto stepOverrideTo = [&](const juce::String& from, const juce::String& note) {
        if (!driver.WaitForValue(kOverrideList, "text", from, kStartLimitMs))
        {
            ADD_FAILURE() << "the override list shows " << driver.Get(kOverrideList, "text") << ", not " << from;
            return false;
        }
        ActWhenReady({ "key", kOverrideList, "cursor down" }, kStartLimitMs);
        juce::String last;
        const bool shown = driver.WaitFor(
            kLayoutSwitchOne, "note", [&](const juce::String& now) { return now == note; }, kStartLimitMs, &last);
        EXPECT_TRUE(shown) << "switch 1's note reads \"" << last << "\", not \"" << note << "\"\n" << log();
        return shown;
    };
    ASSERT_TRUE(stepOverrideTo("None", "Override: PP# 1"));
    ActWhenReady({ "click", kOverrideReset }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kLayoutSwitchOne, "note", "", kStartLimitMs)) << "Reset left the override\n"
                                                                                  << log();
    ASSERT_TRUE(stepOverrideTo("None", "Override: PP# 1"));
    ASSERT_TRUE(stepOverrideTo("PP# 1", "Override: PP# 2"));
    ActWhenReady({ "click", kOverrideEdit }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(PerPresetSwitch(2), "showing", "1", kStartLimitMs)) << log();
    EXPECT_TRUE(driver.WaitForValue(PerPresetSwitch(2), "toggle", "1", kStartLimitMs)) << log();
    EXPECT_EQ(driver.Get(PerPresetSwitch(1), "toggle"), "0");
    EXPECT_EQ(driver.Get(kTapValueOne, "showing"), "0") << "no tap function: no value rows";

    // PP# 2's ring is Default: dark (Off) while its tap category is None, the Default ring's grey once it is Bank,
    // whose default colour the emulated Kestrel leaves at Default.
    juce::String ring;
    EXPECT_TRUE(driver.WaitFor(
        PerPresetSwitch(2), "ring", [](const juce::String& now) { return now == kOffRing; }, kStartLimitMs, &ring))
        << ring << "\n"
        << log();
    // The key steps from the category the device answered, so it waits for the row to show it.
    ASSERT_TRUE(driver.WaitForValue(kTapCategory, "text", "None", kStartLimitMs)) << log();
    ActWhenReady({ "key", kTapCategory, "cursor down" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kTapValueOne, "showing", "1", kStartLimitMs))
        << "the tap category " << driver.Get(kTapCategory, "text") << " shows no first value\n"
        << log();
    EXPECT_EQ(driver.Get(kTapCategory, "text"), "Bank");
    EXPECT_TRUE(driver.WaitFor(
        PerPresetSwitch(2), "ring", [](const juce::String& now) { return now == kDefaultRing; }, kStartLimitMs, &ring))
        << ring << "\n"
        << log();

    ActWhenReady({ "click", kLinksButton }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(kLinksDialog, "showing", "1", kStartLimitMs)) << log();
    EXPECT_EQ(QuitAndWait(), 0) << log();
}
