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

bool IsListed(editortest::WindowFinder& finder, pid_t pid, Window window)
{
    for (const auto& listed : finder.WindowsOf(pid))
        if (listed.first == window)
            return true;
    return false;
}

// Right opens the next menu. A key that arrives before the open menu is ready is lost and leaves that menu
// open; only then is it sent again, so no menu is skipped.
Window StepToNextMenu(editortest::WindowFinder& finder, Display* display, pid_t pid, Window main, Window open,
                      const std::set<Window>& seen)
{
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        PressKey(display, XK_Right);
        if (const auto next = editortest::WaitForNewWindow(finder, pid, main, seen, 500))
            return next;
        if (!IsListed(finder, pid, open))
            return editortest::WaitForNewWindow(finder, pid, main, seen);
    }
    return 0;
}
}

// The running editor's menu bar opens "Preset", then the right arrow walks through the other four menus.
TEST_F(EditorRun, MenuBarOpensEachMenu)
{
    editortest::WindowFinder finder;
    Window main = 0;
    StartForInput(finder, main);
    if (IsSkipped() || HasFatalFailure())
        return;
    Display* display = finder.GetDisplay();
    int left = 0, top = 0, width = 0;
    ASSERT_TRUE(MainWindowArea(display, main, left, top, width));

    // The menu bar lies below the title bar: step down the window's left edge until "Preset" opens.
    std::set<Window> seen;
    Window menu = 0;
    for (int y = top + 2; y < top + 160 && menu == 0; y += 5)
    {
        editortest::ClickAt(display, { left + 16, y });
        // Longer than a double-click, so the title bar is never double-clicked.
        for (int waited = 0; waited < 450 && menu == 0; waited += 20)
        {
            for (const auto& window : finder.WindowsOf(m_pid))
                if (window.second != "Corvane")
                    menu = window.first;
            if (menu == 0)
                juce::Thread::sleep(20);
        }
    }
    ASSERT_NE(menu, 0u) << "no menu opened from the menu bar";
    seen.insert(menu);
    // A pointer resting on the menu bar would pull the open menu back to "Preset".
    XTestFakeMotionEvent(display, -1, left + width - 8, top + 600, CurrentTime);
    XFlush(display);

    for (int index = 1; index < 5; ++index)
    {
        menu = StepToNextMenu(finder, display, m_pid, main, menu, seen);
        ASSERT_NE(menu, 0u) << "menu " << index << " did not open";
        seen.insert(menu);
    }
    PressKey(display, XK_Escape);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
