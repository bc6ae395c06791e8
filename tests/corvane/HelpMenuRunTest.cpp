#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace helpmenurun
{
// Polls until a window of pid has the title; false after limitMs.
bool WaitForTitle(editortest::WindowFinder& finder, pid_t pid, const std::string& title, int limitMs = 5000)
{
    for (int waited = 0; waited < limitMs; waited += 20)
    {
        if (finder.HasWindow(pid, title))
            return true;
        juce::Thread::sleep(20);
    }
    return false;
}
}

// The Help menu's "View Release Notes..." opens the "Release Notes" window, and "View Log" > "Block Library
// Log..." answers with a message while no log has been written.
TEST_F(EditorRun, HelpMenuShowsReleaseNotesAndTheLogs)
{
    using namespace helpmenurun;
    editortest::WindowFinder finder;
    Window main = 0;
    StartForInput(finder, main);
    if (IsSkipped() || HasFatalFailure())
        return;
    Display* display = finder.GetDisplay();
    XWindowAttributes attributes {};
    Window child = 0;
    int left = 0, top = 0;
    ASSERT_TRUE(XGetWindowAttributes(display, main, &attributes) != 0);
    ASSERT_TRUE(XTranslateCoordinates(display, main, DefaultRootWindow(display), 0, 0, &left, &top, &child) != 0);

    // Opens "Preset" from the menu bar below the title bar, then walks right to "Help"; seen collects the menus.
    // False when a menu did not open (the editor may be busy): the caller closes what opened and tries again.
    const auto openHelp = [&](std::set<Window>& seen) {
        Window menu = 0;
        for (int y = top + 2; y < top + 160 && menu == 0; y += 5)
        {
            editortest::ClickAt(display, { left + 16, y });
            for (int waited = 0; waited < 450 && menu == 0; waited += 20)
            {
                menu = editortest::WaitForNewWindow(finder, m_pid, main, seen, 0);
                if (menu == 0)
                    juce::Thread::sleep(20);
            }
        }
        if (menu == 0)
            return false;
        seen.insert(menu);
        XTestFakeMotionEvent(display, -1, left + attributes.width - 8, top + 600, CurrentTime);
        XFlush(display);
        for (int index = 1; index < 5; ++index)
        {
            juce::Thread::sleep(500);
            editortest::PressKey(display, XK_Right);
            const auto next = editortest::WaitForNewWindow(finder, m_pid, main, seen);
            if (next == 0)
                return false;
            seen.insert(next);
        }
        juce::Thread::sleep(500);
        return true;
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
            editortest::PressKey(display, XK_Escape);
            juce::Thread::sleep(300);
        }
    };

    // The update checks are not enabled: the first enabled entry is "View Release Notes...".
    const auto initial = windowsNow();
    bool notesShown = false;
    for (int attempt = 0; attempt < 4 && !notesShown; ++attempt)
    {
        closeMenus(initial);
        auto seen = initial;
        if (!openHelp(seen))
            continue;
        editortest::PressKey(display, XK_Down);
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
    // Escape closes the notes window.
    juce::Thread::sleep(500);
    editortest::PressKey(display, XK_Escape);
    for (int waited = 0; waited < 5000 && finder.HasWindow(m_pid, "Release Notes"); waited += 20)
        juce::Thread::sleep(20);
    EXPECT_FALSE(finder.HasWindow(m_pid, "Release Notes"));

    // "View Log" follows "About...": its first entry opens the block library log, not written yet.
    Window message = 0;
    const auto before = windowsNow();
    for (int attempt = 0; attempt < 4 && message == 0; ++attempt)
    {
        closeMenus(before);
        auto seen = before;
        if (!openHelp(seen))
            continue;
        for (int i = 0; i < 3; ++i)
            editortest::PressKey(display, XK_Down);
        editortest::PressKey(display, XK_Right);
        const auto logMenu = editortest::WaitForNewWindow(finder, m_pid, main, seen);
        if (logMenu == 0)
            continue;
        seen.insert(logMenu);
        juce::Thread::sleep(500);
        editortest::PressKey(display, XK_Return);
        message = editortest::WaitForNewWindow(finder, m_pid, main, seen);
    }
    ASSERT_NE(message, 0u) << "no message about the missing log\n" << EditorLog();
    // Its button takes the return key.
    juce::Thread::sleep(500);
    editortest::PressKey(display, XK_Return);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
