#include "ExchangeWindowWay.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include "support/ExchangeStandIn.h"
#include <gtest/gtest.h>

using editortest::EditorRun;
using editortest::ExchangeWindowOf;
using editortest::OpenExchangeWindow;

namespace exchangerun
{
// A stored preset named name, as a dump the Kestrel takes.
std::string PresetFile(const juce::String& name)
{
    emulator::PresetContent preset;
    preset.name = name;
    const auto bytes = emulator::JoinFrames(emulator::BuildPresetDump(16, 0, 0, emulator::BuildPresetImage(preset)));
    return std::string(bytes.begin(), bytes.end());
}

}

// Tools > "Tulvar-Change" opens the exchange window, which lists the stand-in site's presets; a double click on
// the first auditions it: the Kestrel's edit buffer, and with it the control bar, takes the item's preset name.
// The second, saved to the device in the location picked first, is stored there and becomes the current preset.
// Closed and opened again, the window comes back where it was, asking the site nothing new.
TEST_F(EditorRun, ExchangeListsTheSitesPresetsAndAuditionsOne)
{
    using namespace exchangerun;
    standin::ExchangeCatalogue catalogue;
    catalogue.entries = { { "preset", 7, "Exchange Crunch", "Ann", "exchange crunch.syx" },
                          { "preset", 8, "Bright Lead", "Bo", "lead.syx" },
                          { "cab", 3, "Green 4x12", "Cy", "green.syx" } };
    catalogue.files["presets/exchange crunch.syx"] = PresetFile("Exchange Crunch");
    catalogue.files["presets/lead.syx"] = PresetFile("Bright Lead");
    standin::Server site([&](const standin::Recorded& request) { return catalogue.Serve(request); }, 600000);
    juce::StringPairArray seed;
    seed.set("EXCHANGE_SITE_URL", site.baseUrl());
    if (!StartForInput(seed))
        return;
    ASSERT_TRUE(WaitForConnected()) << EditorLog();

    const editortest::MenuBarDriver menuBar(finder, display, m_pid, main);
    juce::StringArray missed;
    const Window exchange = OpenExchangeWindow(menuBar, finder, m_pid, kStartLimitMs, missed);
    ASSERT_NE(exchange, 0u) << missed.joinIntoString("\n") << "\n" << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, exchange));
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: listed 2 presets"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(Announced("Tulvar-Change: listed 1 cabs"));
    EXPECT_EQ(site.count("POST", "/corvane/search2.php"), 2);

    // The first row lies below the search bar, the tabs and the table's header, at the bottom of the window.
    XWindowAttributes attributes {};
    XGetWindowAttributes(display, exchange, &attributes);
    Window child = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, exchange, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    const juce::Point<int> dialog { x, y + attributes.height - 680 };
    const juce::Point<int> firstRow = dialog + juce::Point<int>(110, 116);
    const auto downloaded = [&] { return site.count("GET", "/presets/exchange%20crunch.syx") > 0; };
    for (int attempt = 0; attempt < 4 && !downloaded(); ++attempt)
    {
        editortest::ClickAt(display, firstRow);
        editortest::ClickAt(display, firstRow);
        editortest::PollFor(downloaded, 5000, 20);
    }
    ASSERT_TRUE(downloaded()) << EditorLog();
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("Tulvar-Change: auditioning Exchange Crunch"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("Tulvar-Change: current preset Exchange Crunch"); }, kStartLimitMs))
        << EditorLog();

    // The second row, SAVE TO DEVICE, and a double click on the picker's first location.
    const juce::Point<int> secondRow = firstRow + juce::Point<int>(0, 22);
    const juce::Point<int> saveToDevice = dialog + juce::Point<int>(870, 502);
    const juce::Point<int> firstLocation = dialog + juce::Point<int>(110, 110);
    const auto leadSelected = [&] { return Announced("Tulvar-Change: selected Bright Lead"); };
    for (int attempt = 0; attempt < 4 && !leadSelected(); ++attempt)
    {
        editortest::ClickAt(display, secondRow);
        editortest::PollFor(leadSelected, 5000, 20);
    }
    ASSERT_TRUE(leadSelected()) << EditorLog();
    const auto leadDownloaded = [&] { return site.count("GET", "/presets/lead.syx") > 0; };
    for (int attempt = 0; attempt < 4 && !leadDownloaded(); ++attempt)
    {
        editortest::ClickAt(display, saveToDevice);
        editortest::PollFor(leadDownloaded, 5000, 20);
    }
    ASSERT_TRUE(leadDownloaded()) << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: choose a location for Bright Lead"); },
                                    kStartLimitMs))
        << EditorLog();
    const auto storing = [&] { return Announced("Tulvar-Change: storing Bright Lead"); };
    for (int attempt = 0; attempt < 4 && !storing(); ++attempt)
    {
        editortest::ClickAt(display, firstLocation);
        editortest::ClickAt(display, firstLocation);
        editortest::PollFor(storing, 5000, 20);
    }
    ASSERT_TRUE(storing()) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: stored Bright Lead"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("Tulvar-Change: current preset Bright Lead"); }, kStartLimitMs))
        << EditorLog();

    // Escape closes the window; opened again it stands where it was and shows its results as they were.
    const auto asked = site.requests().size();
    for (int attempt = 0; attempt < 5 && ExchangeWindowOf(finder, m_pid) != 0; ++attempt)
    {
        editortest::WaitForFocus(display, exchange);
        editortest::PressKey(display, XK_Escape);
        editortest::PollFor([&] { return ExchangeWindowOf(finder, m_pid) == 0; }, 4000, 20);
    }
    ASSERT_EQ(ExchangeWindowOf(finder, m_pid), 0u) << "the exchange window stays open";
    const Window again = OpenExchangeWindow(menuBar, finder, m_pid, kStartLimitMs, missed);
    ASSERT_NE(again, 0u) << missed.joinIntoString("\n") << "\n" << EditorLog();
    ASSERT_TRUE(editortest::WaitUntilPainted(display, again));
    int x2 = 0, y2 = 0;
    XTranslateCoordinates(display, again, DefaultRootWindow(display), 0, 0, &x2, &y2, &child);
    EXPECT_EQ(juce::Point<int>(x2, y2), juce::Point<int>(x, y));
    EXPECT_EQ(site.requests().size(), asked) << "the results come back as they were left";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
    EXPECT_TRUE(OpenSettings()->getValue("TULVARCHANGE_WINDOW_STATE").isNotEmpty());
}
