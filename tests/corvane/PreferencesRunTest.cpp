#include "DrivenEditor.h"
#include <gtest/gtest.h>
#include <algorithm>

using editortest::DrivenFocusRun;

namespace preferencese2e
{
// How many lines of the editor's log read line.
int Occurrences(const juce::String& log, const juce::String& line)
{
    const auto lines = juce::StringArray::fromLines(log.removeCharacters("\a"));
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The menu's items without their marks ("|off", "|ticked").
juce::StringArray MenuTexts(const juce::StringArray& items)
{
    juce::StringArray texts;
    for (const auto& item : items)
        texts.add(item.upToFirstOccurrenceOf("|", false, false));
    return texts;
}
}

// The running editor over the emulated Kestrel: ctrl + P opens the preferences on General with both ports
// open; "<< none >>" for the input disconnects and choosing the port again reconnects; the Refresh page reads
// the preset names again and says so; the Options page switches the tooltips off; the Cabinet Import page takes
// another IR processing; the Workspace page shows the settings folder; Escape closes the dialog and every choice
// is in the settings file after quitting.
TEST_F(DrivenFocusRun, PreferencesFollowThePortsAndKeepTheChoices)
{
    juce::StringPairArray seed;
    seed.set("MIDI_IN", "Kestrel Virtual 1");
    seed.set("MIDI_OUT", "Kestrel Virtual 1");
    seed.set("SHOW_TOOLTIPS", "1");
    // No names are read at reconnection: the only read the run sees after it is the one Refresh starts.
    seed.set("READ_PRESETS_AT_STARTUP", "0");
    seed.set("READ_CABS_AT_STARTUP", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("bar.labelConnectedStatus", "text", "Connected!", kStartLimitMs)) << EditorLog();

    // The key is taken once the device's start-up work has ended and the command is open.
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    constexpr auto kPreferences = "1400";
    ActWhenReady({ "key", "-", "ctrl + P", kPreferences }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("prefs.dialog", "showing", "1", kStartLimitMs))
        << "ctrl + P showed no preferences\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("prefs.page.0", "showing"), "1") << "the dialog did not open on General";
    EXPECT_TRUE(driver.WaitForValue("prefs.MidiInCheck", "showing", "1", 20000)) << "no mark at the open input";
    EXPECT_TRUE(driver.WaitForValue("prefs.MidiOutCheck", "showing", "1", 20000)) << "no mark at the open output";
    EXPECT_EQ(driver.Get("prefs.btnMidiIn", "text"), "Kestrel Virtual 1");

    // The input port's menu: "<< none >>" first, then the emulated device's port.
    const auto choosePort = [&](const juce::String& port) {
        ActWhenReady({ "click", "prefs.btnMidiIn" }, kStartLimitMs);
        juce::StringArray items;
        const bool shown = driver.Poll(
            [&] {
                items = preferencese2e::MenuTexts(driver.Ask({ "menu" }).values);
                return items.contains(port);
            },
            20000);
        EXPECT_TRUE(shown) << "the input menu offers no " << port << ": " << items.joinIntoString(", ");
        return shown && driver.Ask({ "choose", port }).ok;
    };
    ASSERT_TRUE(choosePort("<< none >>")) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("bar.labelConnectedStatus", "text", "Disconnected!", 20000)) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("prefs.MidiInCheck", "showing", "0", 20000)) << "the closed input keeps its mark";
    EXPECT_EQ(driver.Get("prefs.btnMidiIn", "text"), "<< none >>");
    EXPECT_EQ(driver.Get("prefs.dialog", "showing"), "1") << "the preferences stay open while the device is away";
    // The device is identified and set up again once the port reopens (the set-up ends with status 8).
    const auto setUpEnded = "Commands: device idle (status 8)";
    const int setUpsBefore = preferencese2e::Occurrences(EditorLog(), setUpEnded);
    ASSERT_TRUE(choosePort("Kestrel Virtual 1")) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("bar.labelConnectedStatus", "text", "Connected!", kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("prefs.MidiInCheck", "showing", "1", 20000)) << "the reopened input has no mark";

    // Refresh > Preset Names, once the device is set up again (a click before its firmware version is known is
    // dropped) and the button takes clicks. The read is over once the editor announces the refresh's end; the
    // bubble then says what was read.
    ASSERT_TRUE(editortest::PollFor(
        [&] {
            return preferencese2e::Occurrences(EditorLog(), setUpEnded) > setUpsBefore
                   && LastAnnounced("Commands: device ").startsWith("idle");
        },
        kStartLimitMs))
        << "the device was not set up again\n"
        << EditorLog();
    Act({ "click", "prefs.category.2" });
    ASSERT_TRUE(driver.WaitForValue("prefs.page.2", "showing", "1", 20000)) << "the Refresh page did not show";
    const auto refreshEnd = "Commands: device idle (status 20)";
    const int refreshesBefore = preferencese2e::Occurrences(EditorLog(), refreshEnd);
    ActWhenReady({ "click", "prefs.presetNamesRefreshBtn" }, kStartLimitMs);
    const auto refreshEnded = [&] { return preferencese2e::Occurrences(EditorLog(), refreshEnd) > refreshesBefore; };
    ASSERT_TRUE(editortest::PollFor(refreshEnded, kStartLimitMs)) << "the preset names were not read again\n"
                                                                  << EditorLog();
    EXPECT_TRUE(driver.WaitFor(
        "prefs.refreshBubble", "text", [](const juce::String& text) { return text.isNotEmpty(); }, 20000))
        << "no bubble told of the read";

    // Options > "Show tooltips" off: the box shows its text and takes the click once the read has ended.
    Act({ "click", "prefs.category.3" });
    ASSERT_TRUE(driver.WaitForValue("prefs.page.3", "showing", "1", 20000)) << "the Options page did not show";
    EXPECT_TRUE(driver.WaitForValue("prefs.checkShowTooltips", "enabled", "1", 20000))
        << "the Options page stays disabled after the read";
    EXPECT_EQ(driver.Get("prefs.checkShowTooltips", "text"), "Show tooltips when the mouse hovers over buttons.");
    // Its text in the skin's light colour on the dark card: an enabled box reads as one.
    const auto ink = juce::Colour::fromString(driver.Get("prefs.checkShowTooltips", "textcolour"));
    EXPECT_GT(ink.getBrightness(), 0.6f) << "the box's text is drawn in " << ink.toDisplayString(true);
    EXPECT_EQ(driver.Get("prefs.checkShowTooltips", "toggle"), "1");
    ActWhenReady({ "click", "prefs.checkShowTooltips" }, 20000);
    EXPECT_TRUE(driver.WaitForValue("prefs.checkShowTooltips", "toggle", "0", 20000)) << "the tooltip box stays ticked";

    // Cabinet Import: its IR processing ("Min Phase" when nothing is stored) is set to "None".
    Act({ "click", "prefs.category.4" });
    ASSERT_TRUE(driver.WaitForValue("prefs.page.4", "showing", "1", 20000)) << "the Cabinet Import page did not show";
    EXPECT_EQ(driver.Get("prefs.btnIrProcessing", "text"), "Min Phase");
    ActWhenReady({ "click", "prefs.btnIrProcessing" }, 20000);
    ASSERT_TRUE(
        driver.Poll([&] { return preferencese2e::MenuTexts(driver.Ask({ "menu" }).values).contains("None"); }, 20000))
        << "the IR processing menu did not open";
    Act({ "choose", "None" });
    EXPECT_TRUE(driver.WaitForValue("prefs.btnIrProcessing", "text", "None", 20000)) << "the choice was not shown";

    // Workspace: the page shows the folder the settings are kept in, in its last field.
    Act({ "click", "prefs.category.1" });
    ASSERT_TRUE(driver.WaitForValue("prefs.page.1", "showing", "1", 20000)) << "the Workspace page did not show";
    EXPECT_TRUE(driver.WaitFor(
        "prefs.settingsEditBox", "text", [](const juce::String& text) { return text.isNotEmpty(); }, 20000))
        << "no settings folder on the Workspace page";

    Act({ "key", "prefs.dialog", "escape" });
    EXPECT_TRUE(driver.WaitForValue("prefs.dialog", "showing", "0", 20000)) << "Escape did not close the dialog";

    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
    auto settings = OpenSettings();
    EXPECT_EQ(settings->getValue("MIDI_IN"), "Kestrel Virtual 1");
    EXPECT_EQ(settings->getValue("MIDI_OUT"), "Kestrel Virtual 1");
    EXPECT_FALSE(settings->getBoolValue("SHOW_TOOLTIPS", true)) << EditorLog();
    EXPECT_EQ(settings->getIntValue("IR_PROCESSING_MODE"), 1) << "None";
}
