#include "MenuBarDriver.h"
#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

// A right click on a grid block opens its context menu; "Channel" > "Channel B" chosen there switches the block
// to channel B on the emulated Kestrel, and the block editor shows B selected.
TEST_F(EditorRun, GridBlockContextMenuSwitchesTheChannel)
{
    if (!StartForInput())
        return;
    const auto waitFor =
        [&](const std::function<bool(const editortest::WindowPicture&, const editortest::ShownGrid&)>& done,
            int limitMs) { return editortest::WaitForGrid(display, main, done, limitMs); };

    // Factory preset 0: the amp in row 2, column 3; once clicked, the block editor shows it on channel A.
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const auto placed = waitFor(
        [](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
            return p.At(g.Centre(2, 3)) != editortest::kEmptyCellFill
                   && p.At(g.Centre(1, 3)) == editortest::kEmptyCellFill;
        },
        kStartLimitMs);
    ASSERT_TRUE(placed.found) << "the grid never showed the preset\n" << EditorLog();
    ASSERT_TRUE(editortest::SelectBlockInGrid(display, main, OnScreen(placed.Centre(2, 3)), kStartLimitMs))
        << EditorLog();
    const auto shown =
        waitFor([](const editortest::WindowPicture& p,
                   const editortest::ShownGrid& g) { return p.At(g.ChannelButton(0)) != p.At(g.ChannelButton(1)); },
                kStartLimitMs);
    ASSERT_TRUE(shown.found) << "the amp was not shown on channel A\n" << EditorLog();
    unsigned long selectedLook = 0, plainLook = 0;
    {
        editortest::WindowPicture picture(display, main);
        selectedLook = picture.At(shown.ChannelButton(0));
        plainLook = picture.At(shown.ChannelButton(1));
    }

    // The right click selects the block and opens its menu: "Edit", "Move", "Bypass/Engage", then "Channel",
    // whose submenu lists "Channel A", then "Channel B". Each key waits until the menu shows its effect: a key
    // taken before the menu is ready would otherwise land on a neighbouring entry.
    const editortest::MenuBarDriver menus(finder, display, m_pid, main);
    editortest::ShownGrid switched;
    bool menuShown = false;
    for (int attempt = 0; attempt < 10 && !switched.found; ++attempt)
    {
        const auto before = menus.WindowsNow();
        editortest::ClickAt(display, OnScreen(shown.Centre(2, 3)), 3);
        // The pointer leaves before the menu shows, so no entry is highlighted by hovering.
        XTestFakeMotionEvent(display, -1, DisplayWidth(display, DefaultScreen(display)) - 4, 4, CurrentTime);
        XFlush(display);
        // The grid is disabled while the device model works: click again until a menu opens.
        const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, before, 5000);
        if (menu == 0)
            continue;
        menuShown = true;
        auto seen = before;
        seen.insert(menu);
        const bool ready = editortest::WaitUntilPainted(display, menu) && menus.HighlightEntry(menu, 3);
        const auto channels = ready ? menus.OpenSubmenu(menu, seen) : Window { 0 };
        if (channels == 0 || !menus.HighlightEntry(channels, 1))
        {
            menus.CloseMenus(before);
            continue;
        }
        editortest::PressKey(display, XK_Return);
        switched = waitFor(
            [&](const editortest::WindowPicture& p, const editortest::ShownGrid& g) {
                return p.At(g.ChannelButton(1)) == selectedLook && p.At(g.ChannelButton(0)) == plainLook;
            },
            10000);
    }
    ASSERT_TRUE(menuShown) << "no context menu opened\n" << EditorLog();
    EXPECT_TRUE(switched.found) << "the block did not switch to channel B\n" << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
