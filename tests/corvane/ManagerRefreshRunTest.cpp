#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// Manage Presets over the emulated Kestrel: a preset renamed on the unit while the window shows appears in the
// list once the player clicks Refresh, and the window takes input again.
TEST_F(DrivenRun, ManagerRefreshShowsAPresetRenamedOnTheDevice)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(OpenManagePresets());

    const juce::String renamed = "Renamed On The Unit";
    Act({ "device", "emulator", "preset-name", "3", renamed });
    EXPECT_NE(driver.Get("manager.list.cell.3", "text").trim(), renamed) << "the list changed before it was read";
    ActWhenReady({ "click", "manager.btnRefresh" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitFor(
        "manager.list.cell.3", "text", [&](const juce::String& name) { return name.trim() == renamed; }, kStartLimitMs))
        << "the refreshed list does not show the device's name: " << driver.Get("manager.list.cell.3", "text");
    EXPECT_TRUE(driver.WaitForValue("manager.list", "enabled", "1", kStartLimitMs)) << "the list stayed disabled";
    EXPECT_TRUE(driver.WaitForValue("manager.btnRefresh", "enabled", "1", kStartLimitMs));
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
