#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// Only one editor may run (the player's default): a second one started in the same home tells the running one,
// which shows at once why nothing else opened, and ends without a window. The running one goes on.
TEST_F(DrivenRun, ASecondEditorTellsTheRunningOneAndEnds)
{
    juce::StringPairArray seed;
    seed.set("ALLOW_MORE_THAN_ONE", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_FALSE(driver.Ask({ "message" }).ok) << "a message showed before the second editor started";

    const pid_t second = StartAnother(CORVANE_EDITOR_PATH, {}, "second.log");
    ASSERT_GT(second, 0) << "the second editor did not start";
    const int status = WaitForEnd(second, kStartLimitMs);
    const auto secondLog = m_home.child("second.log").loadFileAsString();
    EXPECT_EQ(status, 0) << "the second editor did not end, or not cleanly\n" << secondLog;
    EXPECT_FALSE(juce::StringArray::fromLines(secondLog).contains("painted")) << "the second editor showed a window\n"
                                                                              << secondLog;

    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "message" }).ok; }, kStartLimitMs))
        << "the running editor showed no message\n"
        << EditorLog();
    const auto texts = driver.Ask({ "message" }).values;
    EXPECT_EQ(texts[0], "Corvane") << texts.joinIntoString(" | ");
    EXPECT_TRUE(texts.joinIntoString(" ").contains(
        "Another instance of Corvane was trying to start. Only one instance can execute at a time."))
        << texts.joinIntoString(" | ");
    const auto buttons = Act({ "buttons" });
    ASSERT_EQ(buttons, juce::StringArray("OK"));
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "message" }).ok; }, kStartLimitMs))
        << "the message stayed, or another followed it";
    EXPECT_TRUE(Running()) << "the running editor ended\n" << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// A preference changed in the Preferences window reaches the settings file a moment later, while the editor runs:
// killed then, the editor starts again in the same home (its single-instance gate went with it) with the change.
TEST_F(DrivenRun, APreferenceOutlivesAKill)
{
    juce::StringPairArray seed;
    seed.set("ALLOW_MORE_THAN_ONE", "0");
    seed.set("SHOW_TOOLTIPS", "1");
    seed.set("READ_PRESETS_AT_STARTUP", "0");
    seed.set("READ_CABS_AT_STARTUP", "0");
    // The preferences' Options page, once the editor's start-up work with the device has ended.
    constexpr auto kPreferences = "1400";
    const auto openOptions = [&] {
        if (!WaitForStartUpDone())
            return false;
        ActWhenReady({ "command", kPreferences }, kStartLimitMs);
        return driver.WaitForValue("prefs.dialog", "showing", "1", kStartLimitMs)
               && driver.Ask({ "click", "prefs.category.3" }).ok
               && driver.WaitForValue("prefs.page.3", "showing", "1", kStartLimitMs);
    };
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(openOptions()) << "no Options page\n" << EditorLog();
    ASSERT_EQ(driver.Get("prefs.checkShowTooltips", "toggle"), "1");
    ActWhenReady({ "click", "prefs.checkShowTooltips" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("prefs.checkShowTooltips", "toggle", "0", kStartLimitMs))
        << "the tooltip box stays ticked";

    const bool written =
        editortest::PollFor([&] { return !OpenSettings()->getBoolValue("SHOW_TOOLTIPS", true); }, kStartLimitMs);
    ASSERT_TRUE(written) << "the change never reached the settings file\n" << SettingsFile().loadFileAsString();
    // SIGKILL: nothing of the editor's own runs on the way out.
    Stop();
    // The next editor's log starts afresh, so that its start-up is not read from the killed one's lines.
    ASSERT_TRUE(m_home.child("editor.log").moveFileTo(m_home.child("killed-editor.log")));

    juce::StringPairArray again;
    again.set("ALLOW_MORE_THAN_ONE", "0");
    if (!StartDriven(again))
        return;
    ASSERT_TRUE(openOptions()) << "no Options page after the restart\n" << EditorLog();
    EXPECT_EQ(driver.Get("prefs.checkShowTooltips", "toggle"), "0") << "the change was lost with the kill";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
