#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace levelingrun
{
const juce::String kTitle = "Preset Leveling - Corvane";
constexpr auto kLevelKnob = "leveling.param.42.12";
constexpr auto kSavePreset = "1118";
constexpr auto kLastScene = "1116";
}

// Ctrl-L on the running editor opens the preset leveling window; dragging Output 1's level knob turns it, sends
// the level to the device and lights the edited lamp; Save puts it out again; Ctrl-8 and Ctrl-2 in the window
// select scenes 8 and 2 on the device, as the main window's scene buttons show. The keys go to the window that has
// the keyboard, so the run keeps the editor in front.
TEST_F(DrivenFocusRun, LevelingKeyShowsTheKnobsAndSaveClearsTheEditedLamp)
{
    using namespace levelingrun;
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    // The key's command is enabled once the device is initialised and idle.
    ActWhenReady({ "key", "-", "ctrl + L", "2515" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(kTitle); }, kStartLimitMs))
        << "Ctrl-L showed no leveling window: " << driver.Ask({ "windows" }).values.joinIntoString(", ") << "\n"
        << EditorLog();
    // The knob shows the device's level once its first value has come back, and the preset starts unedited.
    ASSERT_TRUE(driver.WaitFor(
        kLevelKnob, "value", [](const juce::String& value) { return value.isNotEmpty(); }, kStartLimitMs))
        << "the level knob shows no value";
    EXPECT_EQ(driver.Get("leveling.lamp", "enabled"), "0") << "the preset starts unedited";
    EXPECT_EQ(driver.Get("leveling.lamp", "titlebars"), "drawn") << "the window shows one title bar, its own";

    // Dragged up, the knob turns and its level goes to the device, which reports the preset edited: the lamp
    // lights, and the knob keeps the new level through the device's replies.
    const auto levelBefore = driver.Get(kLevelKnob, "value").getIntValue();
    ActWhenReady({ "drag", kLevelKnob, "0", "-40" }, kStartLimitMs);
    // The drag moves in steps; it is over once the knob is let go, and only then is the level the last one sent.
    ASSERT_TRUE(driver.WaitForValue(kLevelKnob, "pressed", "0", kStartLimitMs)) << "the drag never let go";
    EXPECT_TRUE(driver.WaitForValue("leveling.lamp", "enabled", "1", kStartLimitMs))
        << "the edited lamp did not light\n"
        << EditorLog();
    EXPECT_GT(driver.Get(kLevelKnob, "value").getIntValue(), levelBefore) << "the knob did not turn up";

    // Save, once the editor can save, puts the lamp out.
    ASSERT_TRUE(WaitForCommandEnabled(kSavePreset)) << EditorLog();
    ActWhenReady({ "click", "leveling.save" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("leveling.lamp", "enabled", "0", kStartLimitMs)) << "Save left the lamp lit\n"
                                                                                     << EditorLog();

    // The scene keys, given to the leveling window once the scene commands are available, select scenes on the
    // device; the main window's scene buttons follow.
    const auto selectScene = [&](const juce::String& key, int scene) {
        ActWhenReady({ "key", kLevelKnob, key, kLastScene }, kStartLimitMs);
        EXPECT_TRUE(WaitForDevice({ "scene" }, juce::String(scene), kStartLimitMs))
            << key << " left the device on scene " << Device({ "scene" }) << "\n"
            << EditorLog();
        EXPECT_TRUE(driver.WaitForValue("bar.scene." + juce::String(scene), "toggle", "1", kStartLimitMs))
            << "the scene button of " << key << " is not lit";
    };
    selectScene("ctrl + 8", 7);
    selectScene("ctrl + 2", 1);
    EXPECT_EQ(driver.Get("bar.scene.7", "toggle"), "0") << "scene 8 stayed lit";

    // Escape closes the window.
    Act({ "key", kLevelKnob, "escape" });
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains(kTitle); }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
