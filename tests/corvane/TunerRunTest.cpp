#include "DrivenEditor.h"
#include <gtest/gtest.h>
#include <set>

using editortest::DrivenFocusRun;

// Ctrl-T over the running editor with the emulated Kestrel shows the tuner, whose readings follow the device's
// drifting pitch; its Settings button shows and hides the settings page; Escape closes it.
TEST_F(DrivenFocusRun, TunerKeyShowsTheDriftingPitchAndEscapeCloses)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    constexpr auto kTuner = "1301";
    const auto tunerShows = [&](bool shows) {
        return driver.Poll([&] { return (driver.Get("tuner.content", "showing") == "1") == shows; }, kStartLimitMs);
    };

    // The key works once the command does: the device must have been initialised.
    ActWhenReady({ "key", "-", "ctrl + T", kTuner }, kStartLimitMs);
    ASSERT_TRUE(tunerShows(true)) << "Ctrl-T did not show the tuner\n" << EditorLog();

    std::set<juce::String> readings;
    EXPECT_TRUE(driver.Poll(
        [&] {
            readings.insert(driver.Get("tuner.labelFNot", "text") + " " + driver.Get("tuner.labelCentValue", "text"));
            return readings.size() >= 3;
        },
        kStartLimitMs))
        << "the readings stood still\n"
        << EditorLog();

    // The Settings button shows the tuner's settings page over the scale and takes it away again.
    ActWhenReady({ "click", "tuner.btnSettings" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("tuner.settingsPage", "showing", "1", kStartLimitMs)) << "no settings page";
    Act({ "click", "tuner.btnSettings" });
    EXPECT_TRUE(driver.WaitForValue("tuner.settingsPage", "showing", "0", kStartLimitMs)) << "the settings page stayed";

    // The tuner keeps the keyboard through the settings page's coming and going, so Escape reaches it.
    ASSERT_TRUE(driver.WaitForValue("tuner.content", "focused", "1", kStartLimitMs)) << "the tuner lost the keyboard";
    Act({ "key", "-", "escape" });
    EXPECT_TRUE(tunerShows(false)) << "Escape left the tuner open\n" << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
