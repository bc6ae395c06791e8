#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// A player opens the amp's type list from the block header: the long list opens in the shared picker, which
// offers the colour filter of the amp types. A click beside the picker's dialog, on the control bar, leaves the
// picker open and chooses no scene; the first click on another type chooses that type.
TEST_F(DrivenRun, TheAmpTypePickerOffersColoursStaysOpenBesideAClickAndTakesTheClickedType)
{
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device model never held the factory preset\n" << EditorLog();
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "click", "grid.cell.r2c3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("editor.channel.A", "toggle", "1", kStartLimitMs))
        << "the amp was not shown in the block editor\n"
        << EditorLog();

    ActWhenReady({ "click", "editor.type" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("picker.list", "showing", "1", kStartLimitMs))
        << "the amp types never opened in the picker\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("picker.colorFilter", "showing"), "1") << "the amp types can be given no colours";

    // Scene 3's button stands above the picker's dialog; the press lands on the picker's veil over it.
    ASSERT_EQ(driver.Get("bar.scene.2", "toggle"), "0");
    Act({ "click", "bar.scene.2" });
    EXPECT_EQ(driver.Get("picker.list", "showing"), "1") << "a click beside the picker closed it";
    EXPECT_EQ(driver.Get("bar.scene.2", "toggle"), "0") << "the click beside the picker reached the bar";

    // The first click on another type chooses it: the picker closes and the header shows the type once the device
    // has taken it. The picker takes no choice in the moment after it opened (the click that opened it must not
    // choose one); the click comes once the picker takes one, as a player's does.
    const auto chosen = driver.Get("picker.list.cell.13", "text");
    ASSERT_TRUE(chosen.isNotEmpty() && chosen != driver.Get("editor.type", "text"));
    ActWhenReady({ "click", "picker.list.cell.13" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("editor.type", "text", chosen, kStartLimitMs))
        << "the header shows " << driver.Get("editor.type", "text") << ", not the chosen " << chosen << "\n"
        << EditorLog();
    EXPECT_NE(driver.Get("picker.list", "showing"), "1") << "the picker stayed open after the choice";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
