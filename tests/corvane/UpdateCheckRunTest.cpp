#include "support/StandInSite.h"
#include "MenuBarDriver.h"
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

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kHelp = 4;
    // Chooses the Help menu's first entry, "Check for Editor Updates...", until the site has been asked.
    const auto checkForUpdates = [&](int asked) {
        const auto initial = menuBar.WindowsNow();
        for (int attempt = 0; attempt < 4 && site.count("GET", kFeed) < asked; ++attempt)
        {
            menuBar.CloseMenus(initial);
            auto seen = initial;
            const auto help = menuBar.OpenMenu(kHelp, seen);
            if (help == 0 || !menuBar.HighlightEntry(help, 0))
                continue;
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
    const auto beforeMenu = menuBar.WindowsNow();
    auto seen = beforeMenu;
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt)
    {
        menuBar.CloseMenus(beforeMenu);
        seen = beforeMenu;
        // The first menu, opened at once: a walk to another would meet the offer's window on the way.
        opened = menuBar.OpenMenu(0, seen) != 0;
    }
    EXPECT_TRUE(opened) << "the menus do not open while the update site stalls";
    menuBar.CloseMenus(beforeMenu);
    ASSERT_TRUE(waitForTitle("Software Update")) << EditorLog();
    closeWithKey("Software Update", XK_Return);
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// "Check for Firmware Updates..." reads the firmware feed from the stand-in: the emulated Kestrel runs 33.02,
// which the feed names its model's final firmware, so the "Firmware Update" notice opens and Escape closes it.
TEST_F(EditorRun, FirmwareCheckShowsTheFinalVersionNotice)
{
    constexpr const char* kFirmwareFeed = "/rss/firmware/firmware.xml";
    standin::Server site({}, 600000);
    site.script("GET", kFirmwareFeed,
                { 200,
                  "<firmware><PRODUCT modelID='16' name='Kestrel'><VERSION major='33' revision='2' eol='1'>"
                  "<RELEASENOTES url=''/></VERSION></PRODUCT></firmware>",
                  {},
                  0 });
    juce::StringPairArray seed;
    seed.set("UPDATE_SITE_URL", site.baseUrl());
    seed.set("CHECK_FOR_UPDATE", "0");
    if (!StartForInput(seed))
        return;
    const auto noticeWindow = [&]() -> Window {
        for (const auto& window : finder.WindowsOf(m_pid))
            if (window.second == "Firmware Update")
                return window.first;
        return 0;
    };

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    constexpr int kHelp = 4;
    // The Help menu's second entry, "Check for Firmware Updates...", until the site has been asked.
    const auto initial = menuBar.WindowsNow();
    for (int attempt = 0; attempt < 4 && site.count("GET", kFirmwareFeed) == 0; ++attempt)
    {
        menuBar.CloseMenus(initial);
        auto seen = initial;
        const auto help = menuBar.OpenMenu(kHelp, seen);
        if (help == 0 || !menuBar.HighlightEntry(help, 1))
            continue;
        editortest::PressKey(display, XK_Return);
        editortest::PollFor([&] { return site.count("GET", kFirmwareFeed) > 0; }, 10000, 20);
    }
    ASSERT_EQ(site.count("GET", kFirmwareFeed), 1) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return noticeWindow() != 0; }, 60000, 20)) << EditorLog();
    EXPECT_TRUE(editortest::WaitUntilPainted(display, noticeWindow()));
    // A key can reach a busy editor before the notice takes it: pressed again while the notice stays.
    for (int attempt = 0; attempt < 5 && noticeWindow() != 0; ++attempt)
    {
        editortest::WaitForFocus(display, noticeWindow());
        editortest::PressKey(display, XK_Escape);
        editortest::PollFor([&] { return noticeWindow() == 0; }, 4000, 20);
    }
    EXPECT_EQ(noticeWindow(), 0u) << "the firmware notice stays open";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
