#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;
using editortest::PressKey;

namespace
{
bool MainWindowArea(Display* display, Window window, int& x, int& y, int& width)
{
    XWindowAttributes attributes {};
    Window child = 0;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        return false;
    width = attributes.width;
    return XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) != 0;
}
}

// The running editor's menu bar opens "Preset", then the right arrow walks through the other four menus.
TEST_F(EditorRun, MenuBarOpensEachMenu)
{
    if (!StartForInput())
        return;
    int left = 0, top = 0, width = 0;
    ASSERT_TRUE(MainWindowArea(display, main, left, top, width));

    // The menu bar lies below the title bar: step down the window's left edge until "Preset" opens.
    std::set<Window> seen;
    Window menu = 0;
    for (int y = top + 2; y < top + 160 && menu == 0; y += 5)
    {
        editortest::ClickAt(display, { left + 16, y });
        // Longer than a double-click, so the title bar is never double-clicked.
        menu = editortest::WaitForNewWindow(finder, m_pid, main, {}, 450);
    }
    ASSERT_NE(menu, 0u) << "no menu opened from the menu bar";
    seen.insert(menu);
    // A pointer resting on the menu bar would pull the open menu back to "Preset".
    XTestFakeMotionEvent(display, -1, left + width - 8, top + 600, CurrentTime);
    XFlush(display);

    for (int index = 1; index < 5; ++index)
    {
        menu = editortest::StepToNextMenu(finder, display, m_pid, main, menu, seen);
        ASSERT_NE(menu, 0u) << "menu " << index << " did not open";
        seen.insert(menu);
    }
    PressKey(display, XK_Escape);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
