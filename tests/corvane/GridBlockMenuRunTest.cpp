#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// A right click on a grid block opens its context menu; "Channel" > "Channel B" chosen there switches the block
// to channel B on the emulated Kestrel, and the block editor shows B selected. The right click goes through the
// editor's own mouse routing (hit-testing, modal state), the menu is the real popup menu and its items are chosen
// as a player's click on them would.
TEST_F(DrivenFocusRun, GridBlockContextMenuSwitchesTheChannel)
{
    if (!StartDriven())
        return;

    // Factory preset 0: the amp in row 2, column 3 and nothing above it; once clicked, the block editor shows it on
    // channel A.
    juce::String last;
    const auto amp = WaitForFactoryAmp();
    ASSERT_TRUE(amp.isNotEmpty()) << "the device model never held the factory preset\n" << EditorLog();
    ASSERT_TRUE(WaitForDevice({ "block", amp }, "0 0", kStartLimitMs, &last)) << "the amp is on " << last;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "click", "grid.cell.r2c3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.channel.A", "toggle", "1", kStartLimitMs))
        << "the amp was not shown on channel A\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("editor.channel.B", "toggle"), "0");

    // The right click selects the block and opens its menu: "Channel" has a submenu with "Channel A", "Channel B".
    ActWhenReady({ "click", "grid.cell.r2c3", "right" }, kStartLimitMs);
    const auto menuHolds = [&](const juce::String& item) {
        return driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(item); }, kStartLimitMs);
    };
    ASSERT_TRUE(menuHolds("Channel|sub"))
        << "the block's menu did not offer its channels: " << driver.Ask({ "menu" }).values.joinIntoString(", ") << "\n"
        << EditorLog();
    Act({ "choose", "Channel" });
    ASSERT_TRUE(menuHolds("Channel B")) << "the channel submenu did not open: "
                                        << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "Channel B" });

    EXPECT_TRUE(WaitForDevice({ "block", amp }, "1 0", kStartLimitMs, &last))
        << "the block did not switch to channel B on the device (channel, bypass: " << last << ")\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("editor.channel.B", "toggle", "1", kStartLimitMs))
        << "the block editor did not show channel B\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("editor.channel.A", "toggle"), "0");
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
