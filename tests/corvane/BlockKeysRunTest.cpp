#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace blockkeysrun
{
// The key commands the run uses: the block editor's next page, Next Preset, Delete Block and Rename Preset.
constexpr auto kNextPage = "1218";
constexpr auto kNextPreset = "1123";
constexpr auto kDeleteBlock = "1203";
constexpr auto kRenamePreset = "1108";

// The scene level sliders' fills: the current scene's lit, the others grey.
constexpr auto kCurrentSceneFill = "FF00CCFF";
constexpr auto kOtherSceneFill = "FF888888";
}

// The keys a player uses on a block selected in the grid of the running editor over the emulated Kestrel: Page
// Down shows the block's next page, its "Levels" tab shows that page's knobs, its "Microphones 1-2" tab the
// microphone marker and its knobs; the Output block's "Scenes" tab shows the scene level sliders, "Next Preset" moves
// to the preset holding a NAM Player, whose "Info" tab shows the model's metadata; Backspace deletes the block from
// the preset, F2 opens the preset's name for editing and Enter renames the preset. The keys go where the keyboard
// focus is, which goes when another window takes the X focus: the run has an X server of its own.
TEST_F(DrivenFocusRun, KeysStepThePageDeleteTheBlockAndRenameThePreset)
{
    using namespace blockkeysrun;
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();

    // Factory preset 0 holds the Cabinet block in row 2, column 4: a click selects it and shows its page.
    const auto cab = Device({ "cell", "2", "4" });
    ASSERT_TRUE(cab.isNotEmpty() && cab != "0") << "no block in row 2, column 4";
    const auto cabParam = [&](int id) { return "param." + cab + "." + juce::String(id); };
    ActWhenReady({ "click", "grid.cell.r2c4" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(cabParam(38), "showing", "1", kStartLimitMs)) << "the Cabinet's page never showed\n"
                                                                                  << EditorLog();
    const auto shownControls = [&] { return Act({ "ids", "param." + cab + "." }).joinIntoString(" "); };
    const auto mainPage = shownControls();

    // Page Down shows the next page, once the block's tabs are named and the scratchpad cab names that a selected
    // Cabinet reads have come in (the editor takes no keys meanwhile): other controls.
    ASSERT_TRUE(driver.WaitForValue("editor.tab.1", "text", "Settings", kStartLimitMs))
        << "the Cabinet's second tab reads " << driver.Get("editor.tab.1", "text") << "\n"
        << EditorLog();
    ASSERT_TRUE(WaitForDeviceIdle()) << "the cab names were never read\n" << EditorLog();
    ActWhenReady({ "key", "-", "page down", kNextPage }, kStartLimitMs);
    juce::String shown;
    EXPECT_TRUE(driver.Poll(
        [&] {
            shown = shownControls();
            return shown.isNotEmpty() && shown != mainPage;
        },
        kStartLimitMs))
        << "Page Down did not show another page: " << shown << "\n"
        << EditorLog();

    // The "Levels" tab (page slot 7) shows the slots' levels and pans, without the Main page's first picker button.
    const auto showTab = [&](int slot, const juce::String& caption) {
        if (!driver.WaitForValue("editor.tab." + juce::String(slot), "text", caption, kStartLimitMs))
        {
            ADD_FAILURE() << "tab " << slot << " reads " << driver.Get("editor.tab." + juce::String(slot), "text")
                          << ", not " << caption;
            return false;
        }
        ActWhenReady({ "click", "editor.tab." + juce::String(slot) }, kStartLimitMs);
        return true;
    };
    ASSERT_TRUE(showTab(7, "Levels"));
    for (const int id : { 9, 10, 11, 12, 13, 14, 15 })
        EXPECT_TRUE(driver.WaitForValue(cabParam(id), "showing", "1", kStartLimitMs))
            << "the Levels tab does not show the knob of parameter " << id;
    EXPECT_NE(driver.Get(cabParam(65280), "showing"), "1") << "the Levels tab shows the Main page's picker button";

    // The "Microphones 1-2" tab (page slot 5) shows slot 1's microphone marker, which stands for the position
    // (parameter 93) and the distance (97), and the Position and Distance knobs beside it.
    ASSERT_TRUE(showTab(5, "Microphones 1-2"));
    EXPECT_TRUE(driver.Poll(
        [&] {
            return Act({ "ids", cabParam(93) }).size() == 2;
        },
        kStartLimitMs))
        << "the Microphones 1-2 tab shows " << Act({ "ids", cabParam(93) }).size()
        << " controls of the position, not the marker and its knob";
    EXPECT_EQ(driver.Get(cabParam(97), "showing"), "1") << "the Distance knob does not show";

    // The Output block at the grid's right end, its "Scenes" tab (page slot 4): eight scene level sliders whose
    // value bars are lit for the current scene (the first) and grey for the others.
    const auto output = Device({ "cell", "2", "13" });
    ASSERT_TRUE(output.isNotEmpty() && output != "0") << "no block in row 2, column 13";
    ActWhenReady({ "click", "grid.cell.r2c13" }, kStartLimitMs);
    ASSERT_TRUE(showTab(4, "Scenes"));
    ASSERT_EQ(Device({ "scene" }), "0");
    for (int scene = 0; scene < 8; ++scene)
    {
        const auto slider = "param." + output + "." + juce::String(18 + scene);
        EXPECT_TRUE(
            driver.WaitForValue(slider, "fill", scene == 0 ? kCurrentSceneFill : kOtherSceneFill, kStartLimitMs))
            << "scene " << scene + 1 << "'s slider: showing " << driver.Get(slider, "showing") << ", fill "
            << driver.Get(slider, "fill");
    }

    // "Next Preset" (Ctrl+Page Up) moves to the factory preset whose chain holds NAM Player 1 in row 2, column 7.
    const auto before = Device({ "cell", "2", "7" });
    ActWhenReady({ "key", "-", "ctrl + page up", kNextPreset }, kStartLimitMs);
    ASSERT_TRUE(WaitForDevice({ "preset" }, "1", kStartLimitMs)) << "Next Preset did not reach the device\n"
                                                                 << EditorLog();
    juce::String nam;
    ASSERT_TRUE(driver.Poll(
        [&] {
            nam = Device({ "cell", "2", "7" });
            return nam.isNotEmpty() && nam != "0" && nam != before;
        },
        kStartLimitMs))
        << "the next preset holds no NAM Player in row 2, column 7\n"
        << EditorLog();

    // The NAM Player's "Info" tab (page slot 2) shows its slot's metadata, from the model's name down, once the
    // preset change has ended: its end reloads what the grid and the block editor show.
    ASSERT_TRUE(WaitForDeviceIdle()) << "the preset change never ended\n" << EditorLog();
    ActWhenReady({ "click", "grid.cell.r2c7" }, kStartLimitMs);
    ASSERT_TRUE(showTab(2, "Info"));
    juce::String info;
    EXPECT_TRUE(driver.WaitFor(
        "param." + nam + ".0", "text",
        [](const juce::String& text) { return text.startsWith("Name: Ironclad Crunch A2; Author: Corvane Lab"); },
        kStartLimitMs, &info))
        << "the Info tab shows " << info << "\n"
        << EditorLog();

    // Back in the grid, Backspace deletes the selected Cabinet from the device's preset.
    const auto cabinet = Device({ "cell", "2", "4" });
    ASSERT_TRUE(cabinet.isNotEmpty() && cabinet != "0") << "the next preset has no block in row 2, column 4";
    ActWhenReady({ "click", "grid.cell.r2c4" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("grid.cell.r2c4", "toggle", "1", kStartLimitMs)) << "the block was not selected";
    // Backspace needs the Cabinet's page read and its scratchpad cab names (the editor takes no commands while it
    // reads the device), the grid holding the keys and the command available.
    ASSERT_TRUE(driver.Poll(
        [&] {
            return !Act({ "ids", "param." + cabinet + "." }).isEmpty();
        },
        kStartLimitMs))
        << "the Cabinet's page never showed\n"
        << EditorLog();
    ASSERT_TRUE(WaitForDeviceIdle()) << "the cab names were never read\n" << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("grid", "focused", "1", kStartLimitMs)) << "the click left the keys elsewhere\n"
                                                                            << EditorLog();
    ActWhenReady({ "key", "-", "backspace", kDeleteBlock }, kStartLimitMs);
    juce::String last;
    EXPECT_TRUE(WaitForDevice({ "cell", "2", "4" }, "0", kStartLimitMs, &last))
        << "Backspace did not delete the block (cell holds " << last << ")\n"
        << EditorLog();

    // F2 opens the preset's name for editing; the typed name and Enter rename the preset on the device.
    constexpr auto kName = "bar.editPresetName";
    const auto oldName = Device({ "name" });
    ASSERT_TRUE(WaitForDeviceIdle()) << "the deletion never ended\n" << EditorLog();
    ActWhenReady({ "key", "-", "F2", kRenamePreset }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kName, "focused", "1", kStartLimitMs)) << "F2 did not open the name for editing\n"
                                                                           << EditorLog();
    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "Riff" });
    Act({ "key", "-", "return" });
    EXPECT_TRUE(WaitForDevice({ "name" }, "Riff", kStartLimitMs, &last))
        << "F2 and Enter did not rename the preset " << oldName << " (now " << last << ")\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(kName, "text", "Riff", kStartLimitMs))
        << "the bar shows " << driver.Get(kName, "text");
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
