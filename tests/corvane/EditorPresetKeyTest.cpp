#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// "Next Preset" by its key (Ctrl+Page Up) on the running editor moves the emulated Kestrel to another preset; the
// device model reports the presets it saw in the recent-preset list it stores at quit.
TEST_F(DrivenRun, NextPresetKeyStepsTheEmulatedDevice)
{
    juce::StringPairArray seed;
    seed.set("PRESET_MRU", "");
    if (!StartDriven(seed))
        return;

    // The command takes its key once the device is initialised and the bar shows its preset number.
    constexpr auto kNextPreset = "1123";
    juce::String last;
    ASSERT_TRUE(WaitForDevice({ "preset" }, "0", kStartLimitMs, &last)) << "the device's preset: " << last << "\n"
                                                                        << EditorLog();
    ASSERT_TRUE(driver.WaitFor(
        "bar.editPresetNumber", "text", [](const juce::String& text) { return text.isNotEmpty(); }, kStartLimitMs))
        << "no preset number shown\n"
        << EditorLog();
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    const auto shown = driver.Get("bar.editPresetNumber", "text");
    // The key goes to the main window, whose key mappings carry out the command.
    ActWhenReady({ "key", "-", "ctrl + page up", kNextPreset }, kStartLimitMs);
    EXPECT_TRUE(WaitForDevice({ "preset" }, "1", kStartLimitMs, &last))
        << "the device did not step to the next preset (preset " << last << ")\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitFor(
        "bar.editPresetNumber", "text", [&](const juce::String& text) { return text.isNotEmpty() && text != shown; },
        kStartLimitMs, &last))
        << "the preset number still shows " << last;
    ASSERT_EQ(QuitAndWait(), 0) << EditorLog();

    const auto presets = juce::StringArray::fromTokens(OpenSettings()->getValue("PRESET_MRU"), ",", {});
    EXPECT_TRUE(presets.contains("1")) << "recent presets: " << OpenSettings()->getValue("PRESET_MRU");
}
