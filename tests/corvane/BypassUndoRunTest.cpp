#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace bypassundorun
{
// Undo, Redo and the amp's bypass parameter (its Settings page's Bypass button).
constexpr auto kUndo = "2542", kRedo = "2543";
constexpr auto kAmpBypass = "28";
}

// In the running editor, with the keyboard focus on the amp's page, Block > Bypass/Engage bypasses the amp on the
// emulated Kestrel and leaves Undo greyed: the device operation is no step of the editor's history, and Ctrl+Z is
// not taken. The Settings page's Bypass button engages it again as a parameter change, which Ctrl+Z takes back on
// the device and Ctrl+Y makes again.
TEST_F(DrivenFocusRun, BypassByTheBlockMenuIsNoUndoStepWhileThePagesBypassButtonIs)
{
    using namespace bypassundorun;
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    const auto amp = WaitForFactoryAmp();
    ASSERT_TRUE(amp.isNotEmpty()) << "the device model never held the factory preset\n" << EditorLog();
    juce::String last;
    ASSERT_TRUE(WaitForDevice({ "block", amp }, "0 0", kStartLimitMs, &last)) << "the amp is on " << last;

    // A click on the amp's Drive knob gives the page the keys without turning it.
    ActWhenReady({ "click", "grid.cell.r2c3" }, kStartLimitMs);
    const auto knob = "param." + amp + ".1";
    ASSERT_TRUE(driver.WaitForValue(knob, "enabled", "1", kStartLimitMs)) << "the amp's page never showed\n"
                                                                          << EditorLog();
    ActWhenReady({ "click", knob }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(knob, "focused", "1", kStartLimitMs)) << "the knob did not take the keys";
    ASSERT_TRUE(WaitForDeviceIdle()) << EditorLog();
    ASSERT_EQ(driver.Ask({ "enabled", kUndo }).Value(), "0") << "the editor's history is not empty";

    // The menu leaves out what the editor cannot do meanwhile: it opens once Bypass/Engage is available.
    ASSERT_TRUE(WaitForCommandEnabled("1206")) << "Bypass/Engage never became available\n" << EditorLog();
    ActWhenReady({ "menubar", "Block" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Bypass/Engage"); }, kStartLimitMs))
        << "the Block menu did not offer Bypass/Engage: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "Bypass/Engage" });
    ASSERT_TRUE(WaitForDevice({ "block", amp }, "0 1", kStartLimitMs, &last))
        << "Block > Bypass/Engage left the amp at " << last << " (channel, bypass)\n"
        << EditorLog();
    ASSERT_TRUE(WaitForDeviceIdle()) << EditorLog();
    EXPECT_EQ(driver.Get(knob, "focused"), "1") << "the menu took the keys from the page";
    EXPECT_EQ(driver.Ask({ "enabled", kUndo }).Value(), "0") << "Undo is offered after Bypass/Engage";
    EXPECT_FALSE(driver.Ask({ "key", knob, "ctrl + Z", kUndo }).ok) << "Ctrl+Z was taken";
    EXPECT_EQ(Device({ "block", amp }), "0 1") << "the amp did not stay bypassed";

    // The Settings page's Bypass button shows the bypass and engages the amp again, as one undo step.
    ActWhenReady({ "click", "editor.tab.1" }, kStartLimitMs);
    const auto bypass = "param." + amp + "." + kAmpBypass;
    ASSERT_TRUE(driver.WaitForValue(bypass, "toggle", "1", kStartLimitMs))
        << "the Bypass button did not show the bypass\n"
        << EditorLog();
    ActWhenReady({ "click", bypass }, kStartLimitMs);
    ASSERT_TRUE(WaitForDevice({ "block", amp }, "0 0", kStartLimitMs, &last))
        << "the Bypass button left the amp at " << last << "\n"
        << EditorLog();
    ActWhenReady({ "key", bypass, "ctrl + Z", kUndo }, kStartLimitMs);
    EXPECT_TRUE(WaitForDevice({ "block", amp }, "0 1", kStartLimitMs, &last))
        << "Ctrl+Z left the amp at " << last << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(bypass, "toggle", "1", kStartLimitMs)) << "the button did not show the undo";
    ActWhenReady({ "key", bypass, "ctrl + Y", kRedo }, kStartLimitMs);
    EXPECT_TRUE(WaitForDevice({ "block", amp }, "0 0", kStartLimitMs, &last))
        << "Ctrl+Y left the amp at " << last << "\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue(bypass, "toggle", "0", kStartLimitMs)) << "the button did not show the redo";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
