#include "support/StandInSite.h"
#include "ScreenInput.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace updatecheckrun
{
constexpr const char* kFeed = "/rss/wqkzmtaplvroxs/Corvane/corvane.xml";

standin::Reply Feed(const juce::String& minor, int delayMs = 0)
{
    return {
        200, "<rss><VERSION major='1' minor='" + minor + "' revision='0' compatibility='yes'/></rss>", {}, delayMs
    };
}
}

// With the update site on a stand-in: the check after connecting shows a newer offer in "Software Update";
// "Check for Editor Updates..." with an equal offer says there is none; while the site stalls the menus open.
TEST_F(EditorRun, UpdateChecksAnswerFromTheSite)
{
    using namespace updatecheckrun;
    standin::Server site({}, 600000);
    site.script("GET", kFeed, Feed("16"));
    site.script("GET", kFeed, Feed("15"));
    juce::StringPairArray seed;
    seed.set("UPDATE_SITE_URL", site.baseUrl());
    seed.set("CHECK_FOR_UPDATE", "1");
    if (!StartForInput(seed))
        return;

    const auto windowTitled = [&](const std::string& title) -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == title)
                return window.first;
        return 0;
    };
    const auto waitForTitle = [&](const std::string& title) {
        return editortest::PollFor([&] { return windowTitled(title) != 0; }, 60000, 20);
    };
    // A key can reach a busy editor before its window takes it: pressed again while the window stays.
    const auto closeWithKey = [&](const std::string& title, KeySym key) {
        for (int attempt = 0; attempt < 5 && windowTitled(title) != 0; ++attempt)
        {
            editortest::WaitForFocus(display, windowTitled(title));
            editortest::PressKey(display, key);
            editortest::PollFor([&] { return windowTitled(title) == 0; }, 4000, 20);
        }
        EXPECT_EQ(windowTitled(title), 0u) << title << " stays open";
    };

    ASSERT_TRUE(waitForTitle("Software Update")) << EditorLog();
    EXPECT_EQ(site.count("GET", kFeed), 1);
    closeWithKey("Software Update", XK_Escape);

    XWindowAttributes attributes {};
    Window child = 0;
    int left = 0, top = 0;
    ASSERT_TRUE(XGetWindowAttributes(display, main, &attributes) != 0);
    ASSERT_TRUE(XTranslateCoordinates(display, main, DefaultRootWindow(display), 0, 0, &left, &top, &child) != 0);
    const auto windowsNow = [&] {
        std::set<Window> windows;
        for (const auto& window : finder.WindowsOf(m_pid))
            windows.insert(window.first);
        return windows;
    };
    // Opens "Preset" from the menu bar and walks right to "Help"; false when a menu did not open.
    const auto openHelp = [&](std::set<Window>& seen) {
        Window menu = 0;
        for (int y = top + 2; y < top + 160 && menu == 0; y += 5)
        {
            editortest::ClickAt(display, { left + 16, y });
            menu = editortest::WaitForNewWindow(finder, m_pid, main, seen, 450);
        }
        if (menu == 0)
            return false;
        seen.insert(menu);
        XTestFakeMotionEvent(display, -1, left + attributes.width - 8, top + 600, CurrentTime);
        XFlush(display);
        for (int index = 1; index < 5; ++index)
        {
            if (!editortest::WaitUntilPainted(display, menu))
                return false;
            editortest::PressKey(display, XK_Right);
            menu = editortest::WaitForNewWindow(finder, m_pid, main, seen);
            if (menu == 0)
                return false;
            seen.insert(menu);
        }
        return editortest::WaitUntilPainted(display, menu);
    };
    const auto closeMenus = [&](const std::set<Window>& keep) {
        for (int i = 0; i < 6 && windowsNow() != keep; ++i)
        {
            const auto open = windowsNow().size();
            editortest::PressKey(display, XK_Escape);
            if (!editortest::PollFor([&] { return windowsNow().size() < open; }, 2000, 20))
                break;
        }
    };
    // Chooses the Help menu's first entry, "Check for Editor Updates...", until the site has been asked.
    const auto checkForUpdates = [&](int asked) {
        const auto initial = windowsNow();
        for (int attempt = 0; attempt < 4 && site.count("GET", kFeed) < asked; ++attempt)
        {
            closeMenus(initial);
            auto seen = initial;
            if (!openHelp(seen))
                continue;
            editortest::PressKey(display, XK_Down);
            editortest::PressKey(display, XK_Return);
            editortest::PollFor([&] { return site.count("GET", kFeed) >= asked; }, 10000, 20);
        }
        return site.count("GET", kFeed) >= asked;
    };

    ASSERT_TRUE(checkForUpdates(2)) << EditorLog();
    ASSERT_TRUE(waitForTitle("Software Update")) << EditorLog();
    closeWithKey("Software Update", XK_Return);

    // A stalled site: the check waits on its worker while the menus still open.
    site.script("GET", kFeed, Feed("15", 8000));
    ASSERT_TRUE(checkForUpdates(3)) << EditorLog();
    const auto beforeMenu = windowsNow();
    auto seen = beforeMenu;
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt)
    {
        closeMenus(beforeMenu);
        seen = beforeMenu;
        opened = openHelp(seen);
    }
    EXPECT_TRUE(opened) << "the menus do not open while the update site stalls";
    closeMenus(beforeMenu);
    ASSERT_TRUE(waitForTitle("Software Update")) << EditorLog();
    closeWithKey("Software Update", XK_Return);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
