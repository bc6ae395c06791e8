#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The running editor's control bar selects scene 3 on the emulated Kestrel and shows the device's answer.
TEST_F(DrivenRun, ControlBarSelectsASceneOnTheDevice)
{
    if (!StartDriven())
        return;
    juce::String last;
    ASSERT_TRUE(WaitForDevice({ "scene" }, "0", kStartLimitMs, &last)) << "the device's scene: " << last << "\n"
                                                                       << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("bar.scene.0", "toggle", "1", kStartLimitMs)) << EditorLog();
    ASSERT_EQ(driver.Get("bar.scene.2", "toggle"), "0");

    // The scene buttons take clicks once the device's initialisation has ended.
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "click", "bar.scene.2" }, kStartLimitMs);
    EXPECT_TRUE(WaitForDevice({ "scene" }, "2", kStartLimitMs, &last))
        << "scene 3 never became current on the device (scene " << last << ")\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("bar.scene.2", "toggle", "1", kStartLimitMs)) << "scene 3 is not lit";
    EXPECT_EQ(driver.Get("bar.scene.0", "toggle"), "0") << "scene 1 is still lit";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
