#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace helpmenurun
{
// Polls until a window of pid has the title; false after limitMs.
bool WaitForTitle(editortest::WindowFinder& finder, pid_t pid, const std::string& title, int limitMs = 10000)
{
    return editortest::PollFor([&] { return finder.HasWindow(pid, title); }, limitMs, 20);
}

// The window of pid titled title, or 0.
Window WindowTitled(editortest::WindowFinder& finder, pid_t pid, const std::string& title)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == title)
            return window.first;
    return 0;
}
}

// The Help menu's "View Release Notes..." opens the "Release Notes" window, and "View Log" > "Block Library
// Log..." answers with a message while no log has been written.
TEST_F(EditorRun, HelpMenuShowsReleaseNotesAndTheLogs)
{
    using namespace helpmenurun;
    if (!StartForInput())
        return;
    XWindowAttributes attributes {};
    Window child = 0;
    int left = 0, top = 0;
    ASSERT_TRUE(XGetWindowAttributes(display, main, &attributes) != 0);
    ASSERT_TRUE(XTranslateCoordinates(display, main, DefaultRootWindow(display), 0, 0, &left, &top, &child) != 0);

    // Opens "Preset" from the menu bar below the title bar, then steps left to "Help"; seen collects the menus.
    // The open "Help" menu, or 0 when a menu did not open (the editor may be busy): the caller closes what opened
    // and tries again.
    const auto openHelp = [&](std::set<Window>& seen) {
        Window menu = 0;
        for (int y = top + 2; y < top + 160 && menu == 0; y += 5)
        {
            editortest::ClickAt(display, { left + 16, y });
            // Longer than a double-click, so the title bar is never double-clicked.
            menu = editortest::WaitForNewWindow(finder, m_pid, main, seen, 450);
        }
        if (menu == 0)
            return Window { 0 };
        seen.insert(menu);
        XTestFakeMotionEvent(display, -1, left + attributes.width - 8, top + 600, CurrentTime);
        XFlush(display);
        // Left from the first menu wraps round to the last, "Help".
        menu = editortest::StepToNextMenu(finder, display, m_pid, main, menu, seen, XK_Left);
        if (menu == 0)
            return Window { 0 };
        seen.insert(menu);
        return editortest::WaitUntilPainted(display, menu) ? menu : Window { 0 };
    };
    const auto windowsNow = [&] {
        std::set<Window> windows;
        for (const auto& window : finder.WindowsOf(m_pid))
            windows.insert(window.first);
        return windows;
    };
    // Escape closes the menus left open by an attempt that went wrong.
    const auto closeMenus = [&](const std::set<Window>& keep) {
        for (int i = 0; i < 6 && windowsNow() != keep; ++i)
        {
            const auto open = windowsNow().size();
            editortest::PressKey(display, XK_Escape);
            // Other windows of the editor (its bubble message) come and go on their own: an Escape that closed
            // nothing ends the closing.
            if (!editortest::PollFor([&] { return windowsNow().size() < open; }, 2000, 20))
                break;
        }
    };

    // "Check for Firmware Updates..." is not enabled: "View Release Notes..." is the second enabled entry.
    const auto initial = windowsNow();
    bool notesShown = false;
    for (int attempt = 0; attempt < 4 && !notesShown; ++attempt)
    {
        closeMenus(initial);
        auto seen = initial;
        const auto help = openHelp(seen);
        if (help == 0 || !editortest::PressKeyUntilRepainted(display, help, XK_Down)
            || !editortest::PressKeyUntilRepainted(display, help, XK_Down))
            continue;
        editortest::PressKey(display, XK_Return);
        notesShown = WaitForTitle(finder, m_pid, "Release Notes");
    }
    ASSERT_TRUE(notesShown) << EditorLog();
    for (const auto& window : finder.WindowsOf(m_pid))
        if (window.second == "Release Notes")
        {
            XWindowAttributes notes {};
            ASSERT_TRUE(XGetWindowAttributes(display, window.first, &notes) != 0);
            EXPECT_GE(notes.width, 800);
            EXPECT_GE(notes.height, 500);
        }
    // Escape closes the notes window once it has the keyboard.
    EXPECT_TRUE(editortest::WaitForFocus(display, WindowTitled(finder, m_pid, "Release Notes")));
    editortest::PressKey(display, XK_Escape);
    EXPECT_TRUE(editortest::PollFor([&] { return !finder.HasWindow(m_pid, "Release Notes"); }, 10000, 20));

    // "View Log" follows "About...": its first entry opens the block library log, not written yet.
    Window message = 0;
    const auto before = windowsNow();
    for (int attempt = 0; attempt < 4 && message == 0; ++attempt)
    {
        closeMenus(before);
        auto seen = before;
        const auto help = openHelp(seen);
        if (help == 0)
            continue;
        bool onViewLog = true;
        for (int i = 0; i < 4 && onViewLog; ++i)
            onViewLog = editortest::PressKeyUntilRepainted(display, help, XK_Down);
        if (!onViewLog)
            continue;
        const auto logMenu = editortest::StepToNextMenu(finder, display, m_pid, main, help, seen);
        if (logMenu == 0)
            continue;
        seen.insert(logMenu);
        if (!editortest::WaitUntilPainted(display, logMenu))
            continue;
        editortest::PressKey(display, XK_Return);
        message = editortest::WaitForNewWindow(finder, m_pid, main, seen);
    }
    ASSERT_NE(message, 0u) << "no message about the missing log\n" << EditorLog();
    // Its button takes the return key once the message has the keyboard.
    EXPECT_TRUE(editortest::WaitForFocus(display, message));
    editortest::PressKey(display, XK_Return);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
