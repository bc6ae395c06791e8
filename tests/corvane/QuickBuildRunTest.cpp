#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace quickbuildrun
{
constexpr auto kQuickBuild = "2405"; // the Q key's command
constexpr auto kPalette = "quickbuild.panel";
constexpr auto kButton = "bar.btnQuickBuild";
// The Kestrel's palette, 18 cells a row: nine inputs and outputs, then by name "Amp 1" ... "Filter 4", "Flanger 1"
// at index 41; Scene MIDI is the third cell of the fourth row.
constexpr auto kFlangerCell = "quickbuild.cell.41";
constexpr auto kSceneMidiCell = "quickbuild.cell.56";
// The Flanger's LFO Quantize switch, on its "LFO" page (the third tab); its Global Mix switch is on "Settings".
constexpr int kLfoQuantize = 30;
}

// The running editor over the emulated Kestrel: key Q shows the palette of the device's blocks; "Flanger 1",
// dragged onto an empty grid cell, goes into the emulator's preset and comes back in the grid; Q hides the
// palette again. Chosen in the grid, the Flanger shows its "LFO" tab, whose LFO Quantize switch, clicked, turns
// on the emulated Kestrel: the page built again from the device's values shows it on. Scene MIDI dragged in and
// chosen shows its command rows.
TEST_F(DrivenFocusRun, QuickBuildKeyShowsThePaletteAndADraggedBlockEntersTheGrid)
{
    using namespace quickbuildrun;
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    // Factory preset 0: the amp in row 2, column 3; the cells above it are empty.
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();
    ASSERT_EQ(Device({ "cell", "0", "3" }), "0");

    // Q shows or hides the palette, once the device model has ended its work (a block dragged in is inserted and
    // read) and the command is available; the bar's button is lit while it shows.
    const auto pressQ = [&](bool shows) {
        EXPECT_TRUE(WaitForDeviceIdle()) << "the device model never ended its work\n" << EditorLog();
        ActWhenReady({ "key", "-", "q", kQuickBuild }, kStartLimitMs);
        EXPECT_TRUE(driver.WaitForValue(kPalette, "showing", shows ? "1" : "0", kStartLimitMs))
            << "Q did not " << (shows ? "show" : "hide") << " the palette\n"
            << EditorLog();
        EXPECT_TRUE(driver.WaitForValue(kButton, "toggle", shows ? "1" : "0", kStartLimitMs))
            << "the Quick Build button is " << (shows ? "dark" : "lit") << " while the palette "
            << (shows ? "shows" : "is hidden");
    };
    ASSERT_NE(driver.Get(kPalette, "showing"), "1") << "the palette shows before the key";
    ASSERT_EQ(driver.Get(kButton, "toggle"), "0");
    pressQ(true);

    // A palette block dragged onto an empty grid cell goes into the device's preset there, once the palette has
    // enabled the blocks the preset can take.
    const auto dragIn = [&](const juce::String& cell, int row) {
        EXPECT_TRUE(driver.WaitForValue(cell, "enabled", "1", kStartLimitMs)) << cell << " never became available";
        ActWhenReady({ "drag", cell, "grid.cell.r" + juce::String(row) + "c3" }, kStartLimitMs);
        juce::String block;
        EXPECT_TRUE(driver.Poll(
            [&] {
                block = Device({ "cell", juce::String(row), "3" });
                return block.isNotEmpty() && block != "0";
            },
            kStartLimitMs))
            << "the dragged block did not enter row " << row << "\n"
            << EditorLog();
        return block;
    };
    const auto flanger = dragIn(kFlangerCell, 1);
    ASSERT_TRUE(flanger.isNotEmpty() && flanger != "0");
    pressQ(false);

    // Chosen in the grid, the Flanger shows its page; its third tab, "LFO", holds the LFO Quantize switch.
    const auto lfoSwitch = "param." + flanger + "." + juce::String(kLfoQuantize);
    ActWhenReady({ "click", "grid.cell.r1c3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.tab.2", "text", "LFO", kStartLimitMs))
        << "the Flanger has no LFO tab: " << driver.Get("editor.tab.2", "text") << "\n"
        << EditorLog();
    ActWhenReady({ "click", "editor.tab.2" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(lfoSwitch, "showing", "1", kStartLimitMs)) << "the LFO tab shows no switch\n"
                                                                               << EditorLog();
    const auto off = DeviceWhenKnown({ "param", flanger, juce::String(kLfoQuantize) });
    ASSERT_EQ(off.getFloatValue(), 0.0f) << "the switch starts on";
    ASSERT_EQ(driver.Get(lfoSwitch + ".switch", "toggle"), "0") << "the switch shows on";

    // A click on the switch turns it on the device.
    ActWhenReady({ "click", lfoSwitch + ".switch" }, kStartLimitMs);
    juce::String last;
    ASSERT_TRUE(driver.Poll(
        [&] {
            last = Device({ "param", flanger, juce::String(kLfoQuantize) });
            return last.isNotEmpty() && last.getFloatValue() > 0.0f;
        },
        kStartLimitMs))
        << "the click did not turn the switch on the device (" << last << ")\n"
        << EditorLog();

    ASSERT_TRUE(driver.WaitForValue(lfoSwitch + ".switch", "toggle", "1", kStartLimitMs)) << "the switch shows off";

    // The second tab, then the LFO tab again: the page built from the device's values shows the switch on.
    ActWhenReady({ "click", "editor.tab.1" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Get(lfoSwitch, "showing") != "1"; }, kStartLimitMs))
        << "the Settings tab did not show: " << Act({ "ids", "param." + flanger + "." }).joinIntoString(" ")
        << "; tab 2 reads " << driver.Get("editor.tab.1", "text") << "\n"
        << EditorLog();
    ActWhenReady({ "click", "editor.tab.2" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(lfoSwitch, "showing", "1", kStartLimitMs)) << "the LFO tab did not show again";
    EXPECT_TRUE(driver.WaitForValue(lfoSwitch + ".switch", "toggle", "1", kStartLimitMs))
        << "the LFO tab shows the switch off\n"
        << EditorLog();

    // Scene MIDI dragged above the Flanger and chosen in the grid: its page opens on "Settings", with its first
    // command row's type list, number box and "Test Row 1" button.
    pressQ(true);
    const auto midi = dragIn(kSceneMidiCell, 0);
    ASSERT_TRUE(midi.isNotEmpty() && midi != "0");
    pressQ(false);
    ActWhenReady({ "click", "grid.cell.r0c3" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("editor.tab.0", "text", "Settings", kStartLimitMs))
        << "Scene MIDI's first tab reads " << driver.Get("editor.tab.0", "text") << "\n"
        << EditorLog();
    for (const int id : { 0, 128, 258 })
        EXPECT_TRUE(driver.WaitForValue("param." + midi + "." + juce::String(id), "showing", "1", kStartLimitMs))
            << "the Scene MIDI page does not show the first row's control of parameter " << id << "\n"
            << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
