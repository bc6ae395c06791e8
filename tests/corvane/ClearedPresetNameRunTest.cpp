#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// The running editor over the emulated Kestrel: Preset > Clear Preset, OK, then a double-click on the preset's name
// in the bar and a typed name with Enter: the cleared preset takes exactly the typed name.
TEST_F(DrivenFocusRun, AClearedPresetTakesTheTypedNameAlone)
{
    ASSERT_FALSE(StartForManager({}).isEmpty());
    constexpr auto kClearPreset = "1100";
    ActWhenReady({ "command", kClearPreset }, kStartLimitMs);
    ASSERT_TRUE(AnswerMessage("clear the current preset", "OK"));
    juce::String last;
    ASSERT_TRUE(WaitForDevice({ "cell", "2", "3" }, "0", kStartLimitMs, &last)) << "the preset was not cleared\n"
                                                                                << EditorLog();
    ASSERT_TRUE(WaitForDeviceIdle()) << EditorLog();

    constexpr auto kName = "bar.editPresetName";
    ActWhenReady({ "click", kName, "double" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kName, "focused", "1", kStartLimitMs))
        << "the double-click did not open the name for editing\n"
        << EditorLog();
    Act({ "type", "-", "First Night" });
    Act({ "key", "-", "return" });
    EXPECT_TRUE(WaitForDevice({ "name" }, "First Night", kStartLimitMs, &last))
        << "the cleared preset is named " << last << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(kName, "text", "First Night", kStartLimitMs))
        << "the bar shows " << driver.Get(kName, "text");
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
