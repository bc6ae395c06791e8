#include "DrivenEditor.h"
#include <set>
#include <gtest/gtest.h>

using editortest::DrivenRun;

// Tools > "I/O Meters" on the running editor opens the meters window, whose ANALOG IN bars follow the emulated
// Kestrel's levels and go dark when the group is switched off; Escape closes it and the menu opens it again where
// it was.
TEST_F(DrivenRun, IoMetersShowMovingInputLevelsAndReopenInPlace)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    constexpr auto kIoMeters = "2552";
    constexpr auto kInstrument = "meters.meter.0.0.1";
    const auto windowShows = [&](bool shows) {
        return driver.Poll([&] { return (driver.Get("meters.window", "showing") == "1") == shows; }, kStartLimitMs);
    };

    ActWhenReady({ "command", kIoMeters }, kStartLimitMs);
    ASSERT_TRUE(windowShows(true)) << "the meters window did not open\n" << EditorLog();
    EXPECT_EQ(driver.Get("meters.window", "titlebars"), "drawn") << "the window shows one title bar, its own";

    // The INST bar takes the device's changing input level poll by poll.
    std::set<juce::String> levels;
    EXPECT_TRUE(driver.Poll(
        [&] {
            levels.insert(driver.Get(kInstrument, "value"));
            return levels.size() >= 3;
        },
        kStartLimitMs))
        << "the INST bar stood still\n"
        << EditorLog();

    // The ANALOG IN group's switch turns the group off: its bars go dark and stay so.
    ASSERT_EQ(driver.Get("meters.group.0", "toggle"), "1") << "ANALOG IN starts switched off";
    ActWhenReady({ "click", "meters.group.0" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("meters.group.0", "toggle", "0", kStartLimitMs)) << "the switch did not turn off";
    EXPECT_TRUE(driver.WaitForValue(kInstrument, "value", "0", kStartLimitMs)) << "the INST bar stayed lit";

    const auto placed = driver.Get("meters.window", "bounds");
    Act({ "key", "meters.panel", "escape" });
    ASSERT_TRUE(windowShows(false)) << "Escape left the meters window open\n" << EditorLog();

    ActWhenReady({ "command", kIoMeters }, kStartLimitMs);
    ASSERT_TRUE(windowShows(true)) << "the meters window did not open again\n" << EditorLog();
    EXPECT_EQ(driver.Get("meters.window", "bounds"), placed) << "the window reopens where it was closed";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
