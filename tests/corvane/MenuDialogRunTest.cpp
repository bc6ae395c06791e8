#include "DrivenEditor.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace
{
// A menu item that opens a dialog: how its menu opens, the item, a component that shows while the dialog does, and
// what closes the dialog again.
struct MenuDialogWay
{
    juce::StringArray opensMenu;
    const char* item;
    const char* dialogPart;
    juce::StringArray closes;
};
}

// A dialog opened from a menu shows alone: the menu (of the menu bar or a right-click menu, a submenu's item too) is
// taken off the screen before the dialog shows, so no menu stays drawn behind the dialog while it asks.
TEST_F(DrivenFocusRun, ADialogOpenedFromAMenuShowsWithNoMenuLeft)
{
    if (!StartDriven())
        return;
    const auto amp = WaitForFactoryAmp();
    ASSERT_TRUE(amp.isNotEmpty()) << "the device model never held the factory preset\n" << EditorLog();
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    // The editor's menus close when another window takes the display's focus: the window manager's part of a
    // player's click on the window gives it.
    Act({ "front", "Corvane" });
    ASSERT_TRUE(driver.WaitForValue("grid", "active", "1", kStartLimitMs))
        << "the main window never had the display's focus\n"
        << EditorLog();
    const auto windowsNow = [&] { return driver.Ask({ "windows" }).values; };

    const MenuDialogWay ways[] = {
        { { "menubar", "Preset" }, "Clear Preset", "modal", { "press", "Cancel" } },
        { { "click", "grid.cell.r2c3", "right" }, "Library|Save...", "library.name", { "click", "library.cancel" } },
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.opensMenu.joinIntoString(" ") + " > " + way.item);
        ActWhenReady(way.opensMenu, kStartLimitMs);
        const auto firstItem = juce::String(way.item).upToFirstOccurrenceOf("|", false, false);
        ASSERT_TRUE(driver.Poll(
            [&] {
                const auto items = driver.Ask({ "menu" }).values;
                return items.contains(firstItem) || items.contains(firstItem + "|sub");
            },
            kStartLimitMs))
            << "the menu did not offer " << firstItem << ": " << driver.Ask({ "menu" }).values.joinIntoString(", ");
        Act({ "choose", way.item });

        ASSERT_TRUE(driver.WaitForValue(way.dialogPart, "showing", "1", kStartLimitMs))
            << "no dialog showed " << way.dialogPart << " among " << windowsNow().joinIntoString(", ") << "\n"
            << EditorLog();
        EXPECT_FALSE(windowsNow().contains("(menu)"))
            << "a menu still shows behind the dialog: " << windowsNow().joinIntoString(", ");
        ActWhenReady(way.closes, kStartLimitMs);
        // Once the dialog has gone its part is not found, or found hidden.
        ASSERT_TRUE(driver.Poll([&] { return driver.Get(way.dialogPart, "showing") != "1"; }, kStartLimitMs))
            << way.closes.joinIntoString(" ") << " left the dialog open";
    }
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
