#include "ExchangeWindowWay.h"
#include "support/ExchangeStandIn.h"
#include <gtest/gtest.h>

using editortest::EditorRun;

namespace exchangechoicesrun
{
const std::string kHelpTitle = "Determining Your Setup";

Window WindowTitled(editortest::WindowFinder& finder, pid_t pid, const std::string& title)
{
    for (const auto& window : finder.WindowsOf(pid))
        if (window.second == title)
            return window.first;
    return 0;
}

// The setup values the site was sent, one per search, in order.
std::vector<juce::String> SetupsSent(standin::Server& site)
{
    std::vector<juce::String> setups;
    for (const auto& request : site.requests())
        if (request.path == "/corvane/search2.php")
            setups.push_back(standin::parseForm(request.body)["setup"]);
    return setups;
}
}

// In the exchange window the setup drop-down offers the setups: "Direct/FRFR", chosen, is sent by the next
// SEARCH (and not before); the "?" beside it opens the "Determining Your Setup" help; the page button "2" shows
// the second page of results.
TEST_F(EditorRun, ExchangeSearchesByTheChosenSetupAndExplainsTheSetups)
{
    using namespace exchangechoicesrun;
    standin::ExchangeCatalogue catalogue;
    catalogue.entries = { { "preset", 7, "Exchange Crunch", "Ann", "crunch.syx" } };
    // Sixteen presets: two pages of fifteen.
    for (int i = 1; i <= 15; ++i)
        catalogue.entries.push_back({ "preset", 100 + i, "Filler " + juce::String(i), "Bo", "filler.syx" });
    standin::Server site([&](const standin::Recorded& request) { return catalogue.Serve(request); }, 600000);
    juce::StringPairArray seed;
    seed.set("EXCHANGE_SITE_URL", site.baseUrl());
    if (!StartForInput(seed))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    juce::StringArray missed;
    const Window exchange = editortest::OpenExchangeWindow(menuBar, finder, m_pid, kStartLimitMs, missed);
    ASSERT_NE(exchange, 0u) << missed.joinIntoString("\n") << "\n" << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, exchange));
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: listed 15 presets"); }, kStartLimitMs))
        << EditorLog();
    ASSERT_EQ(SetupsSent(site), (std::vector<juce::String> { "0", "0" }));

    // The drop-downs sit in the search row at the top of the dialog, the setup one right of the field one.
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, exchange, &attributes);
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, exchange, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const juce::Point<int> dialog { x, y + attributes.height - 680 };
    const auto setupDropDown = dialog + juce::Point<int>(560, 25);
    const auto help = dialog + juce::Point<int>(645, 25);
    const auto search = dialog + juce::Point<int>(940, 25);
    // The page buttons sit right of the status line above the splitter; "2" is the second number.
    const auto pageTwo = dialog + juce::Point<int>(885, 457);

    // "Direct/FRFR" is the second entry of the setup menu.
    const auto withExchange = menuBar.WindowsNow();
    bool chosen = false;
    for (int attempt = 0; attempt < 4 && !chosen; ++attempt)
    {
        menuBar.CloseMenus(withExchange);
        auto seen = withExchange;
        editortest::ClickAt(display, setupDropDown);
        const auto menu = editortest::WaitForNewWindow(finder, m_pid, main, seen);
        if (menu == 0 || !editortest::WaitUntilPainted(display, menu) || !menuBar.StepDown(menu, 2))
            continue;
        editortest::PressKey(display, XK_Return);
        chosen = editortest::PollFor([&] { return menuBar.WindowsNow() == withExchange; }, 5000, 20);
    }
    ASSERT_TRUE(chosen) << EditorLog();
    EXPECT_EQ(SetupsSent(site).size(), 2u) << "a choice searches nothing";
    for (int attempt = 0; attempt < 4 && SetupsSent(site).size() < 4; ++attempt)
    {
        editortest::ClickAt(display, search);
        editortest::PollFor([&] { return SetupsSent(site).size() >= 4; }, 5000, 20);
    }
    ASSERT_EQ(SetupsSent(site).size(), 4u) << EditorLog();
    EXPECT_EQ(SetupsSent(site)[2], "1");
    EXPECT_EQ(SetupsSent(site)[3], "1");

    for (int attempt = 0; attempt < 4 && WindowTitled(finder, m_pid, kHelpTitle) == 0; ++attempt)
    {
        editortest::ClickAt(display, help);
        editortest::PollFor([&] { return WindowTitled(finder, m_pid, kHelpTitle) != 0; }, 5000, 20);
    }
    const Window helpWindow = WindowTitled(finder, m_pid, kHelpTitle);
    ASSERT_NE(helpWindow, 0u) << EditorLog();
    // Return closes the help; a key the busy editor lost is pressed again.
    for (int attempt = 0; attempt < 4 && WindowTitled(finder, m_pid, kHelpTitle) != 0; ++attempt)
    {
        editortest::WaitForFocus(display, helpWindow);
        editortest::PressKey(display, XK_Return);
        editortest::PollFor([&] { return WindowTitled(finder, m_pid, kHelpTitle) == 0; }, 10000, 20);
    }
    EXPECT_EQ(WindowTitled(finder, m_pid, kHelpTitle), 0u) << "the help stays open";

    // The page buttons: "2" asks the site for the second page, which holds the sixteenth preset.
    const auto pagesAsked = [&] {
        juce::StringArray pages;
        for (const auto& request : site.requests())
            if (request.path == "/corvane/search2.php")
                pages.add(standin::parseForm(request.body)["pageNumber"]);
        return pages;
    };
    for (int attempt = 0; attempt < 4 && !pagesAsked().contains("2"); ++attempt)
    {
        editortest::ClickAt(display, pageTwo);
        editortest::PollFor([&] { return pagesAsked().contains("2"); }, 5000, 20);
    }
    ASSERT_TRUE(pagesAsked().contains("2")) << pagesAsked().joinIntoString(" ") << "\n" << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: listed 1 presets"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
