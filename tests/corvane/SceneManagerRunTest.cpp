#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The running editor over the emulated Kestrel: key S shows the scene manager with the device's scene names,
// and S again hides it.
TEST_F(DrivenRun, SceneManagerKeyShowsTheScenesAndHidesAgain)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    constexpr auto kSceneManager = "2407";
    ASSERT_NE(driver.Get("scenes.panel", "showing"), "1") << "the scene manager shows before the key";

    // The key goes to the main window, whose key mappings show the manager; it lists the device's scene names.
    ActWhenReady({ "key", "-", "s", kSceneManager }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("scenes.panel", "showing", "1", kStartLimitMs)) << "S did not show the manager";
    EXPECT_TRUE(driver.WaitFor(
        "scenes.name.0", "text", [](const juce::String& name) { return name.trim().isNotEmpty(); }, kStartLimitMs))
        << "the first scene shows no name";

    Act({ "key", "-", "s" });
    EXPECT_TRUE(driver.WaitFor(
        "scenes.panel", "showing", [](const juce::String& shown) { return shown != "1"; }, kStartLimitMs))
        << "S again did not hide the manager";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
