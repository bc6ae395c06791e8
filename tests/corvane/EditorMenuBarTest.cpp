#include "MenuBarDriver.h"
#include <gtest/gtest.h>

using editortest::EditorRun;
using editortest::PressKey;

// The running editor's menu bar opens "Preset", then the right arrow walks through the other four menus.
TEST_F(EditorRun, MenuBarOpensEachMenu)
{
    if (!StartForInput())
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();
    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    std::set<Window> seen;
    Window menu = menuBar.OpenMenu(0, seen);
    ASSERT_NE(menu, 0u) << "no menu opened from the menu bar\n" << EditorLog();

    for (int index = 1; index < 5; ++index)
    {
        menu = editortest::StepToNextMenu(finder, display, m_pid, main, menu, seen);
        ASSERT_NE(menu, 0u) << "menu " << index << " did not open";
        seen.insert(menu);
    }
    PressKey(display, XK_Escape);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
