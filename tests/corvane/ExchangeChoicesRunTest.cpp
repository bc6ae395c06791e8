#include "DrivenEditor.h"
#include "ExchangeWay.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace exchangechoicesrun
{
const juce::String kHelpTitle = "Determining Your Setup";

// A form field of every search the site was sent, in order.
juce::StringArray SearchesSent(standin::Server& site, const juce::String& field)
{
    juce::StringArray values;
    for (const auto& request : site.requests())
        if (request.path == "/corvane/search2.php")
            values.add(standin::parseForm(request.body)[field]);
    return values;
}
}

// In the exchange window the setup drop-down offers the setups: "Direct/FRFR", chosen, is sent by the next
// SEARCH (and not before); the "?" beside it opens the "Determining Your Setup" help, which Return closes; the
// page button "2" shows the second page of results.
TEST_F(DrivenFocusRun, ExchangeSearchesByTheChosenSetupAndExplainsTheSetups)
{
    using namespace exchangechoicesrun;
    standin::ExchangeCatalogue catalogue;
    catalogue.entries = { { "preset", 7, "Exchange Crunch", "Ann", "crunch.syx" } };
    // Sixteen presets: two pages of fifteen.
    for (int i = 1; i <= 15; ++i)
        catalogue.entries.push_back({ "preset", 100 + i, "Filler " + juce::String(i), "Bo", "filler.syx" });
    standin::Server site([&](const standin::Recorded& request) { return catalogue.Serve(request); }, 600000);
    if (!exchangeway::StartOnExchange(*this, site, 15))
        return;
    ASSERT_EQ(SearchesSent(site, "setup").joinIntoString(" "), "0 0");

    // "Direct/FRFR", the second setup, shows on the drop-down once chosen and searches nothing by itself.
    const juce::String setups = "exchange.labelSearchSetups";
    ASSERT_TRUE(driver.WaitForValue(setups, "enabled", "1", kStartLimitMs)) << "the search row never took input";
    EXPECT_EQ(driver.Get(setups, "text"), "All Setups");
    Act({ "click", setups });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Direct/FRFR"); }, kStartLimitMs))
        << "the setup menu offers: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    EXPECT_EQ(driver.Ask({ "menu" }).values[0], "All Setups|ticked") << "the setup searched is not ticked";
    Act({ "choose", "Direct/FRFR" });
    ASSERT_TRUE(driver.WaitForValue(setups, "text", "Direct/FRFR", kStartLimitMs))
        << "the drop-down shows " << driver.Get(setups, "text");
    EXPECT_EQ(SearchesSent(site, "setup").size(), 2) << "a choice searches nothing";

    // SEARCH asks for both tabs with the chosen setup.
    ASSERT_TRUE(driver.WaitForValue("exchange.btnSearch", "enabled", "1", kStartLimitMs));
    Act({ "click", "exchange.btnSearch" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesSent(site, "setup").size() >= 4; }, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(SearchesSent(site, "setup").joinIntoString(" "), "0 0 1 1");

    // The "?" opens the help over the window; Return closes it.
    ASSERT_TRUE(driver.WaitForValue("exchange.helpSearch", "enabled", "1", kStartLimitMs))
        << "the search row never took input again";
    Act({ "click", "exchange.helpSearch" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(kHelpTitle); }, kStartLimitMs))
        << "the help never showed: " << driver.Ask({ "windows" }).values.joinIntoString(", ");
    EXPECT_EQ(driver.Get("modal", "title"), kHelpTitle);
    Act({ "key", "modal", "return" });
    EXPECT_TRUE(driver.Poll([&] { return !driver.Ask({ "windows" }).values.contains(kHelpTitle); }, kStartLimitMs))
        << "the help stays open";

    // The page buttons: "2" asks the site for the second page, which holds the sixteenth preset.
    ASSERT_TRUE(driver.Poll(
        [&] {
            return driver.Get("exchange.page.2", "showing") == "1" && driver.Get("exchange.page.2", "enabled") == "1";
        },
        kStartLimitMs))
        << "the page buttons never offered a second page";
    Act({ "click", "exchange.page.2" });
    ASSERT_TRUE(driver.Poll([&] { return SearchesSent(site, "pageNumber").contains("2"); }, kStartLimitMs))
        << SearchesSent(site, "pageNumber").joinIntoString(" ") << "\n"
        << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: listed 1 presets"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
