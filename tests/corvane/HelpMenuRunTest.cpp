#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The Help menu's "View Release Notes..." opens the "Release Notes" window, which Escape closes, "View Log" >
// "Block Library Log..." answers with a message while no log has been written, and "About Corvane" opens the
// About box, which Return closes as its OK button does. The commands are carried out as
// their menu items carry them out; the menu bar itself is walked by the menu bar run.
TEST_F(DrivenRun, HelpMenuShowsReleaseNotesAndTheLogs)
{
    if (!StartDriven())
        return;
    constexpr auto kViewReleaseNotes = "2302";
    constexpr auto kBlockLibraryLog = "2548";
    constexpr auto kAbout = "2301";
    const auto windowShows = [&](const juce::String& name) {
        return driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(name); }, kStartLimitMs);
    };
    const auto windowsNow = [&] { return driver.Ask({ "windows" }).values.joinIntoString(", ").toStdString(); };

    ActWhenReady({ "command", kViewReleaseNotes }, kStartLimitMs);
    ASSERT_TRUE(windowShows("Release Notes")) << "no notes window among " << windowsNow() << "\n" << EditorLog();
    const auto bounds = juce::StringArray::fromTokens(driver.Get("notes.window", "bounds"), " ", "");
    ASSERT_EQ(bounds.size(), 4) << "the notes window has no bounds";
    EXPECT_GE(bounds[2].getIntValue(), 800);
    EXPECT_GE(bounds[3].getIntValue(), 500);
    EXPECT_TRUE(driver.Get("notes.text", "text").trim().isNotEmpty()) << "the notes window shows no notes";
    EXPECT_EQ(driver.Get("notes.window", "titlebars"), "drawn") << "the window shows one title bar, its own";

    // Escape, given to the notes window, closes it.
    Act({ "key", "notes.window", "escape" });
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains("Release Notes"); }, kStartLimitMs))
        << "Escape left the notes window open\n"
        << EditorLog();

    // No block library log has been written yet: a message says so, and its button closes it.
    ActWhenReady({ "command", kBlockLibraryLog }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "message" }).ok; }, kStartLimitMs))
        << "no message about the missing log among " << windowsNow() << "\n"
        << EditorLog();
    const auto texts = driver.Ask({ "message" }).values.joinIntoString("\n");
    EXPECT_TRUE(texts.contains("The Block Library log has not been created.")) << texts;
    const auto buttons = Act({ "buttons" });
    ASSERT_EQ(buttons.size(), 1) << buttons.joinIntoString(", ");
    ActWhenReady({ "press", buttons[0] }, kStartLimitMs);
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "message" }).ok; }, kStartLimitMs))
        << "the message's button left it open";

    // The About box holds the keys as soon as it opens: Return, with nothing clicked in it, closes it.
    ActWhenReady({ "command", kAbout }, kStartLimitMs);
    ASSERT_TRUE(windowShows("About Corvane")) << "no About box among " << windowsNow() << "\n" << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("aboutOkButton", "showing", "1", kStartLimitMs));
    // Its update link shows whole, between the message and the button.
    EXPECT_EQ(driver.Get("aboutLink", "showing"), "1") << "the About box shows no update link";
    const auto linkBounds = juce::StringArray::fromTokens(driver.Get("aboutLink", "bounds"), " ", {});
    EXPECT_TRUE(linkBounds.size() == 4 && linkBounds[2].getIntValue() > 300 && linkBounds[3].getIntValue() > 10)
        << "the link stands at " << linkBounds.joinIntoString(" ");
    EXPECT_TRUE(driver.Get("aboutLink", "text").startsWith("For updates please visit "));
    Act({ "key", "-", "return" });
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains("About Corvane"); }, kStartLimitMs))
        << "Return left the About box open among " << windowsNow();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
