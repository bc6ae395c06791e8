#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The running editor over the emulated Kestrel: with the performance panel shown, the control bar's FC Edit,
// FC Per-Preset, Scene Manager, Quick Build and Setlists buttons each show their panel in its place and light alone; Perform clicked then
// shows the performance panel again and lights alone (but over the songs and setlists dialog, which covers the bar).
TEST_F(DrivenRun, ToolButtonsLightTheOnePanelThatShows)
{
    constexpr auto kPerform = "bar.btnPerform";
    constexpr auto kPanel = "perform.panel";
    ASSERT_TRUE(StartDriven());
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "click", kPerform }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kPanel, "showing", "1", kStartLimitMs)) << "Perform showed no panel\n"
                                                                            << EditorLog();
    // The songs and setlists dialog covers the bar, so it comes last.
    const struct
    {
        const char* button;
        bool coversTheBar;
    } others[] = { { "bar.btnFootControl", false },
                   { "bar.btnPerPresetFc", false },
                   { "bar.btnSceneManager", false },
                   { "bar.btnQuickBuild", false },
                   { "bar.btnSetlists", true } };
    for (const auto& other : others)
    {
        SCOPED_TRACE(other.button);
        ActWhenReady({ "click", other.button }, kStartLimitMs);
        EXPECT_TRUE(driver.WaitForValue(other.button, "toggle", "1", kStartLimitMs)) << "the clicked button is dark";
        EXPECT_EQ(driver.Get(kPerform, "toggle"), "0") << "Perform stays lit";
        EXPECT_EQ(driver.Get(kPanel, "showing"), "0") << "the performance panel stays under the clicked one";
        if (other.coversTheBar)
            continue;
        ActWhenReady({ "click", kPerform }, kStartLimitMs);
        EXPECT_TRUE(driver.WaitForValue(kPanel, "showing", "1", kStartLimitMs)) << "Perform showed no panel";
        EXPECT_TRUE(driver.WaitForValue(kPerform, "toggle", "1", kStartLimitMs)) << "Perform is dark";
        EXPECT_EQ(driver.Get(other.button, "toggle"), "0") << "the other button stays lit";
    }
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
