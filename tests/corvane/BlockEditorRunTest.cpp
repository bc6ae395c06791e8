#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace blockeditorrun
{
// The Undo and Redo commands, whose keys the editor drops while they are unavailable.
constexpr auto kUndo = "2542", kRedo = "2543";
}

// In the running editor a click on the preset's first block shows its page; an arrow key on its first knob reaches
// the emulated Kestrel, whose answer turns the knob. Ctrl+Z undoes the turn on the device and Ctrl+Y redoes it.
// The amp's long type list opens in the picker, where typing narrows it to one cell and a quick double click on
// that cell sets the type on the device. Shift opens the drive's short type list in the picker too; the type
// chosen there comes back from the device with the page of its own, in a tab the player opens to find the
// layout's coloured knob name and an expert slider that fills from its right end.
TEST_F(DrivenFocusRun, BlockEditorKnobChangesTheEmulatedDeviceAndUndoes)
{
    using namespace blockeditorrun;
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();

    // Factory preset 0 begins with the Input block in row 2, column 0; its first knob is the threshold.
    const auto input = Device({ "cell", "2", "0" });
    ASSERT_TRUE(input.isNotEmpty()) << "no block in row 2, column 0";
    const auto knob = "param." + input + ".0";
    ActWhenReady({ "click", "grid.cell.r2c0" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(knob, "showing", "1", kStartLimitMs)) << "the Input's page never showed\n"
                                                                          << EditorLog();

    // The knob takes keys once it is enabled and has the focus; its value and the device's follow each key. It
    // shows the device's threshold once the page's read of it has come back, which can be after it is enabled.
    juce::String last;
    ASSERT_TRUE(driver.WaitForValue(knob, "enabled", "1", kStartLimitMs)) << "the knob never took input";
    const auto before = DeviceWhenKnown({ "param", input, "0" });
    ASSERT_TRUE(before.isNotEmpty());
    const auto knobBefore = driver.Get(knob, "value");
    ActWhenReady({ "click", knob }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(knob, "focused", "1", kStartLimitMs)) << "a click left the knob without the keys";
    Act({ "key", knob, "cursor up" });
    ASSERT_TRUE(driver.Poll(
        [&] {
            last = Device({ "param", input, "0" });
            return last.isNotEmpty() && last != before;
        },
        kStartLimitMs))
        << "the arrow key did not reach the device (still " << last << ")\n"
        << EditorLog();
    const auto turned = last;
    EXPECT_TRUE(driver.WaitFor(
        knob, "value", [&](const juce::String& value) { return value != knobBefore; }, kStartLimitMs))
        << "the knob did not turn";
    const auto knobTurned = driver.Get(knob, "value");

    // The knob follows the device's answers to the undo and redo writes: it turns back, then on again.
    ActWhenReady({ "key", knob, "ctrl + Z", kUndo }, kStartLimitMs);
    EXPECT_TRUE(WaitForDevice({ "param", input, "0" }, before, kStartLimitMs, &last))
        << "Ctrl+Z left the device at " << last << ", not " << before << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(knob, "value", knobBefore, kStartLimitMs)) << "Ctrl+Z did not turn the knob back";
    ActWhenReady({ "key", knob, "ctrl + Y", kRedo }, kStartLimitMs);
    EXPECT_TRUE(WaitForDevice({ "param", input, "0" }, turned, kStartLimitMs, &last))
        << "Ctrl+Y left the device at " << last << ", not " << turned << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(knob, "value", knobTurned, kStartLimitMs)) << "Ctrl+Y did not turn the knob again";

    // Opens the type list of the block shown by a click on the header's type field (with how, "left" or "shift"),
    // narrows it by typing text into the search field to one cell, and double clicks that cell quickly: its first
    // click chooses it. Answers the chosen type's name; empty, with a failure added, when a step did not happen.
    const auto chooseType = [&](const juce::String& how, const juce::String& text) -> juce::String {
        ActWhenReady({ "click", "editor.type", how }, kStartLimitMs);
        if (!driver.WaitForValue("picker.list", "showing", "1", kStartLimitMs))
        {
            ADD_FAILURE() << "the type list never opened in the picker\n" << EditorLog();
            return {};
        }
        // A click on the search field opens its editor, which takes the keys.
        ActWhenReady({ "click", "picker.search" }, kStartLimitMs);
        if (!driver.WaitForValue("picker.search", "focused", "1", kStartLimitMs))
        {
            ADD_FAILURE() << "the picker's search field never took the keys";
            return {};
        }
        Act({ "type", "-", text });
        // The list's cells past its items stay in place, empty.
        if (!driver.Poll(
                [&] {
                    return driver.Get("picker.list.cell.0", "text").isNotEmpty()
                           && (driver.Get("picker.list.cell.1", "showing") != "1"
                               || driver.Get("picker.list.cell.1", "text").isEmpty());
                },
                kStartLimitMs))
        {
            ADD_FAILURE() << "typing \"" << text << "\" did not narrow the list to one cell";
            return {};
        }
        const auto chosen = driver.Get("picker.list.cell.0", "text");
        // The picker takes no choice in the moment after it opened (the click that opened it must not choose one):
        // the double click comes once it does, as a player's click on a type comes later.
        ActWhenReady({ "click", "picker.list.cell.0", "double" }, kStartLimitMs);
        if (!driver.Poll([&] { return driver.Get("picker.list", "showing") != "1"; }, kStartLimitMs))
        {
            ADD_FAILURE() << "choosing the one cell left the picker open";
            return {};
        }
        return chosen;
    };

    // The amp (row 2, column 3): its long type list opens in the picker. The header shows the new type once the
    // emulated Kestrel has taken it and answered the editor's read of the type (the field shows the device's
    // value, never the one merely picked).
    ActWhenReady({ "click", "grid.cell.r2c3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.channel.A", "toggle", "1", kStartLimitMs))
        << "the amp was not shown in the block editor\n"
        << EditorLog();
    ASSERT_TRUE(driver.WaitFor(
        "editor.type", "text", [](const juce::String& text) { return text.isNotEmpty(); }, kStartLimitMs))
        << "the amp's type field never showed a type";
    const auto ampType = driver.Get("editor.type", "text");
    const auto amp = chooseType("left", "summit lead d");
    ASSERT_TRUE(amp.isNotEmpty());
    ASSERT_NE(amp, ampType);
    EXPECT_TRUE(driver.WaitForValue("editor.type", "text", amp, kStartLimitMs))
        << "the header shows " << driver.Get("editor.type", "text") << ", not the chosen " << amp << "\n"
        << EditorLog();

    // The drive (row 2, column 2) starts as a Warm Overdrive, whose own page "Tone Stack" fills the third tab.
    // Shift opens its short type list in the picker too; typing "germanium" leaves the Germanium Fuzz, and once the
    // emulated Kestrel has taken that type and the editor has read it back, the third tab names the fuzz's own page.
    const auto drive = Device({ "cell", "2", "2" });
    ASSERT_TRUE(drive.isNotEmpty()) << "no block in row 2, column 2";
    ActWhenReady({ "click", "grid.cell.r2c2" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.tab.2", "text", "Tone Stack", kStartLimitMs))
        << "the Warm Overdrive's own page never had its tab: " << driver.Get("editor.tab.2", "text") << "\n"
        << EditorLog();
    const auto fuzz = chooseType("shift", "germanium");
    ASSERT_EQ(fuzz, "Germanium Fuzz");
    EXPECT_TRUE(driver.WaitForValue("editor.type", "text", fuzz, kStartLimitMs))
        << "the header shows " << driver.Get("editor.type", "text") << "\n"
        << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("editor.tab.2", "text", "Fuzz", kStartLimitMs))
        << "the third tab names " << driver.Get("editor.tab.2", "text") << ", not the fuzz's page\n"
        << EditorLog();

    // A click on that tab shows the fuzz's page: the name of its first knob ("Drive 2") in the layout's warm
    // red, and the expert slider "Bias" filled from its right end, where the layout directs it.
    ActWhenReady({ "click", "editor.tab.2" }, kStartLimitMs);
    const auto drive2 = "param." + drive + ".42", bias = "param." + drive + ".11";
    ASSERT_TRUE(driver.WaitForValue(drive2, "showing", "1", kStartLimitMs)) << "the Fuzz page did not show\n"
                                                                            << EditorLog();
    EXPECT_EQ(driver.Get(drive2, "textcolour"), "FFE8604C") << "the first knob's name is not in the layout's red";
    EXPECT_EQ(driver.Get(bias, "showing"), "1") << "the Bias slider does not show";
    EXPECT_EQ(driver.Get(bias, "direction"), "reverse") << "the Bias slider does not fill from its right end";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
