#include "MenuBarDriver.h"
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
    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kHelp = 4;

    // "View Release Notes..." follows the two checks.
    const auto initial = menuBar.WindowsNow();
    bool notesShown = false;
    for (int attempt = 0; attempt < 4 && !notesShown; ++attempt)
    {
        menuBar.CloseMenus(initial);
        auto seen = initial;
        const auto help = menuBar.OpenMenu(kHelp, seen);
        if (help == 0 || !menuBar.HighlightEntry(help, 2))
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
    // Escape closes the notes window once it has the keyboard. A key that arrives while the window is still
    // settling is lost, so it is pressed again until the window goes.
    EXPECT_TRUE(editortest::WaitForFocus(display, WindowTitled(finder, m_pid, "Release Notes")));
    bool notesClosed = false;
    for (int attempt = 0; attempt < 5 && !notesClosed; ++attempt)
    {
        editortest::PressKey(display, XK_Escape);
        notesClosed = editortest::PollFor([&] { return !finder.HasWindow(m_pid, "Release Notes"); }, 4000, 50);
    }
    EXPECT_TRUE(notesClosed) << EditorLog();

    // "View Log" follows "About...": its first entry opens the block library log, not written yet.
    Window message = 0;
    const auto before = menuBar.WindowsNow();
    for (int attempt = 0; attempt < 4 && message == 0; ++attempt)
    {
        menuBar.CloseMenus(before);
        auto seen = before;
        const auto help = menuBar.OpenMenu(kHelp, seen);
        if (help == 0 || !menuBar.HighlightEntry(help, 4))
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
