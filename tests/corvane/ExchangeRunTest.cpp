#include "DrivenEditor.h"
#include "ExchangeWay.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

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

const juce::String kPresets = "exchange.tableListBoxPresets";
}

// Tools > "Tulvar-Change" opens the exchange window, which lists the stand-in site's presets; a double click on
// the first auditions it: the Kestrel's edit buffer, and with it the control bar, takes the item's preset name.
// The second, saved to the device in the location picked first, is stored there and becomes the current preset.
// Escape closes the window; opened again, it comes back where it was, asking the site nothing new.
TEST_F(DrivenRun, ExchangeListsTheSitesPresetsAndAuditionsOne)
{
    using namespace exchangerun;
    standin::ExchangeCatalogue catalogue;
    catalogue.entries = { { "preset", 7, "Exchange Crunch", "Ann", "exchange crunch.syx" },
                          { "preset", 8, "Bright Lead", "Bo", "lead.syx" },
                          { "cab", 3, "Green 4x12", "Cy", "green.syx" } };
    catalogue.files["presets/exchange crunch.syx"] = PresetFile("Exchange Crunch");
    catalogue.files["presets/lead.syx"] = PresetFile("Bright Lead");
    standin::Server site([&](const standin::Recorded& request) { return catalogue.Serve(request); }, 600000);
    if (!exchangeway::StartOnExchange(*this, site, 2))
        return;
    EXPECT_TRUE(Announced("Tulvar-Change: listed 1 cabs"));
    EXPECT_EQ(site.count("POST", "/corvane/search2.php"), 2);

    // A double click on the first row auditions it: the device's edit buffer takes its preset.
    ASSERT_TRUE(driver.WaitForValue(kPresets, "enabled", "1", kStartLimitMs)) << "the results never took input";
    Act({ "click", kPresets + ".row.0", "double" });
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("Tulvar-Change: auditioning Exchange Crunch"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(site.count("GET", "/presets/exchange%20crunch.syx"), 1);
    EXPECT_TRUE(WaitForDevice({ "name" }, "Exchange Crunch", kStartLimitMs))
        << "the device holds " << Device({ "name" }) << "\n"
        << EditorLog();
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("Tulvar-Change: current preset Exchange Crunch"); }, kStartLimitMs))
        << EditorLog();

    // The second row, SAVE TO DEVICE, and a double click on the picker's first location.
    ASSERT_TRUE(driver.WaitForValue(kPresets, "enabled", "1", kStartLimitMs)) << "the audition never ended";
    Act({ "click", kPresets + ".row.1" });
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: selected Bright Lead"); }, kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("exchange.btnSaveToDevice", "enabled", "1", kStartLimitMs))
        << "SAVE TO DEVICE never took a click";
    Act({ "click", "exchange.btnSaveToDevice" });
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: choose a location for Bright Lead"); },
                                    kStartLimitMs))
        << EditorLog();
    EXPECT_EQ(site.count("GET", "/presets/lead.syx"), 1);
    ASSERT_TRUE(driver.WaitForValue("picker.list.cell.0", "showing", "1", kStartLimitMs))
        << "the location picker never listed the locations";
    // The picker takes no choice in the moment after it shows (the click that opened it must not choose one); the
    // double click comes once it does, as a player's does.
    ActWhenReady({ "click", "picker.list.cell.0", "double" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: storing Bright Lead"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Tulvar-Change: stored Bright Lead"); }, kStartLimitMs))
        << EditorLog();
    EXPECT_TRUE(WaitForDevice({ "name" }, "Bright Lead", kStartLimitMs))
        << "the device holds " << Device({ "name" }) << "\n"
        << EditorLog();
    EXPECT_TRUE(
        editortest::PollFor([&] { return Announced("Tulvar-Change: current preset Bright Lead"); }, kStartLimitMs))
        << EditorLog();

    // Escape closes the window; opened again it stands where it was and shows its results as they were.
    const auto placed = driver.Get("exchange.dialog", "bounds");
    EXPECT_EQ(driver.Get("exchange.dialog", "titlebars"), "drawn") << "the window shows one title bar, its own";
    const auto asked = site.requests().size();
    ASSERT_TRUE(driver.WaitForValue("exchange.dialog", "enabled", "1", kStartLimitMs));
    Act({ "key", "exchange.dialog", "escape" });
    ASSERT_TRUE(driver.WaitForValue("exchange.dialog", "showing", "0", kStartLimitMs))
        << "the exchange window stays open";
    ActWhenReady({ "command", exchangeway::kExchangeCommand }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("exchange.dialog", "showing", "1", kStartLimitMs))
        << "the exchange window never opened again";
    EXPECT_EQ(driver.Get("exchange.dialog", "bounds"), placed);
    EXPECT_EQ(site.requests().size(), asked) << "the results come back as they were left";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
    EXPECT_TRUE(OpenSettings()->getValue("TULVARCHANGE_WINDOW_STATE").isNotEmpty());
}
