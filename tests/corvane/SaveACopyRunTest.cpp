#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The running editor over the emulated Kestrel: Preset > Save a Copy shows the preset picker with its Save button;
// Tools > Manage Presets closes it. A later read of the preset names from Settings > Preferences > Refresh leaves the
// preferences in front and shows no picker the player did not ask for.
TEST_F(DrivenRun, APickerClosedByAnotherWindowStaysClosedAfterTheNamesAreReadAgain)
{
    ASSERT_FALSE(StartForManager({}).isEmpty());
    constexpr auto kSaveACopy = "1119";
    ActWhenReady({ "command", kSaveACopy }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("picker.list", "showing", "1", kStartLimitMs)) << "Save a Copy showed no picker\n"
                                                                                   << EditorLog();
    EXPECT_EQ(driver.Get("picker.btnSave", "showing"), "1") << "the picker shows no Save button";

    ASSERT_TRUE(OpenManagePresets());
    EXPECT_EQ(driver.Get("picker.list", "showing"), "0") << "the manager left the picker open";
    ASSERT_TRUE(CloseManagePresets());

    constexpr auto kPreferences = "1400";
    ActWhenReady({ "command", kPreferences }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("prefs.dialog", "showing", "1", kStartLimitMs)) << "no preferences\n"
                                                                                    << EditorLog();
    Act({ "click", "prefs.category.2" });
    ASSERT_TRUE(driver.WaitForValue("prefs.page.2", "showing", "1", kStartLimitMs)) << "the Refresh page did not show";
    ActWhenReady({ "click", "prefs.presetNamesRefreshBtn" }, kStartLimitMs);
    // The read is over once the preferences tell what was read.
    ASSERT_TRUE(driver.WaitFor(
        "prefs.refreshBubble", "text", [](const juce::String& text) { return text.isNotEmpty(); }, kStartLimitMs))
        << "the preset names were not read again\n"
        << EditorLog();
    ASSERT_TRUE(WaitForDeviceIdle()) << EditorLog();
    EXPECT_EQ(driver.Get("picker.list", "showing"), "0") << "the picker came back unasked";
    EXPECT_EQ(driver.Get("prefs.dialog", "showing"), "1") << "the preferences were closed";
}
