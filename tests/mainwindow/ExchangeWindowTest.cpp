#include "WindowOverRig.h"
#include "app/GlobalConfiguration.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"
#include "mainwindow/MainContentComponent.h"
#include "online/exchange/ExchangeSite.h"
#include "onlineui/exchange/TulvarChangeWindow.h"
#include "support/ExchangeStandIn.h"
#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace exchangewindowtest
{
using online::exchange::ItemKind;

std::string PresetFile(const juce::String& name)
{
    emulator::PresetContent preset;
    preset.name = name;
    const auto bytes = emulator::JoinFrames(emulator::BuildPresetDump(16, 0, 0, emulator::BuildPresetImage(preset)));
    return std::string(bytes.begin(), bytes.end());
}

// The main window over the emulated Kestrel, with the exchange on the stand-in site; the heartbeat and the
// message loop are run by the test.
class ExchangeWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        catalogue.entries = { { "preset", 7, "Exchange Crunch", "Ann", "crunch.syx" },
                              { "preset", 8, "Broken", "Bo", "broken.syx" },
                              { "cab", 3, "Refused Cab", "Cy", "refused.syx" } };
        catalogue.files["presets/crunch.syx"] = PresetFile("Exchange Crunch");
        // Whole SysEx, but no cab dump.
        catalogue.files["cabs/refused.syx"] = std::string("\xF0\x00\x01\x74\x10\x7A\xF7", 7);
        rig.settings->GetPropertiesFile()->setValue(online::exchange::kExchangeSiteKey, site.baseUrl());
        rig.ShareDefinitionsCache();
        window = std::make_unique<mainwindow::MainAppWindow>("Corvane", mwtest::WindowLinksOf(rig));
        ASSERT_TRUE(BeatUntil([this] {
            return window->IsConnected() && rig.device->CurrentPreset().IsValid()
                   && !rig.device->Operations().IsRunning(device::OP_INITIALIZATION)
                   && rig.device->Operations().ActiveCount() == 0;
        }));
        rig.PublishDefinitionsCache();
        ASSERT_EQ(window->GetContent()->Online().GetExchangeWindow(), nullptr) << "built on its first showing";
        exchange = &window->GetContent()->Online().ExchangeWindow();
    }

    void TearDown() override { window.reset(); }

    void Beat()
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(10);
        mwtest::BeatWindow(rig, *window);
    }

    bool BeatUntil(const std::function<bool()>& done)
    {
        return mwtest::EmulatedRig::RunUntil(done, [this] { Beat(); });
    }

    onlineui::exchange::KvTulvarChangeDlg& Dialog() { return exchange->GetDialog(); }

    // Opens the window and waits for both first searches.
    void OpenAndList()
    {
        window->GetContent()->Online().ShowExchange();
        ASSERT_TRUE(exchange->isVisible());
        ASSERT_TRUE(BeatUntil([this] { return Dialog().CountText(ItemKind::preset) == "Presets (2)"; }));
        ASSERT_TRUE(BeatUntil([this] { return !Dialog().IsBusy(); }));
    }

    juce::String EditBufferName()
    {
        juce::String name;
        rig.backend->Device(1).Emulator().WithState([&](emulator::DeviceState& s) { name = s.working.name; });
        return name;
    }

    mwtest::EmulatedRig rig;
    standin::ExchangeCatalogue catalogue;
    standin::Server site { [this](const standin::Recorded& r) { return catalogue.Serve(r); } };
    std::unique_ptr<mainwindow::MainAppWindow> window;
    onlineui::exchange::TulvarChangeWindow* exchange = nullptr;
};
}

using exchangewindowtest::ExchangeWindow;
using online::exchange::ItemKind;

// A preset audition downloads the item, tells the counter and pastes it into the edit buffer; the controls stay
// off until the paste has ended. An item the site cannot serve, or a cab the decoder refuses, starts nothing and
// leaves the controls on. The device going away resets the search and closes the window.
TEST_F(ExchangeWindow, AuditionsReachTheKestrelAndADisconnectClosesTheWindow)
{
    OpenAndList();
    const auto searches = site.requests();
    ASSERT_GE(searches.size(), 2u);
    EXPECT_EQ(standin::parseForm(searches[0].body)["searchType"], "cab") << "cabs first, then presets";
    EXPECT_EQ(standin::parseForm(searches[1].body)["product"], "11");

    Dialog().TableOf(ItemKind::preset).selectRow(1);
    Dialog().AuditionSelected();
    ASSERT_TRUE(BeatUntil([this] { return site.count("GET", "/presets/broken.syx") == 1 && !Dialog().IsBusy(); }));
    EXPECT_TRUE(Dialog().AreControlsEnabled()) << "a 404 page is never sent";

    Dialog().TableOf(ItemKind::preset).selectRow(0);
    Dialog().AuditionSelected();
    ASSERT_TRUE(BeatUntil([this] { return !Dialog().AreControlsEnabled(); }));
    ASSERT_TRUE(BeatUntil([this] { return Dialog().AreControlsEnabled(); }));
    EXPECT_EQ(EditBufferName(), "Exchange Crunch");
    EXPECT_EQ(site.count("POST", "/corvane/dl-count.php"), 1);
    EXPECT_TRUE(BeatUntil([this] {
        device::PresetStateBlock current;
        return rig.device->CurrentPreset().Get(current) && current.presetName == "Exchange Crunch";
    })) << "the control bar's preset name follows the edit buffer";

    // The download count's refresh may still be on its way, and it fills the tables anew: choose the cab after it.
    Dialog().SelectTab(ItemKind::cab);
    ASSERT_TRUE(BeatUntil([this] { return !Dialog().IsBusy() && !Dialog().ItemsOf(ItemKind::cab).empty(); }));
    Dialog().TableOf(ItemKind::cab).selectRow(0);
    Dialog().AuditionSelected();
    ASSERT_TRUE(BeatUntil([this] { return site.count("GET", "/cabs/refused.syx") >= 1 && !Dialog().IsBusy(); }));
    EXPECT_EQ(site.count("GET", "/cabs/refused.syx"), 1);
    EXPECT_TRUE(Dialog().AreControlsEnabled()) << "a refused cab gives the controls back at once";

    rig.backend->Device(1).SetVanished(true);
    ASSERT_TRUE(BeatUntil([this] { return !window->IsConnected(); }));
    EXPECT_FALSE(exchange->isVisible());
    EXPECT_EQ(Dialog().CurrentTab(), ItemKind::preset);
    EXPECT_TRUE(Dialog().ItemsOf(ItemKind::cab).empty());
}
