#include <gtest/gtest.h>
#include "WindowOverRig.h"
#include "support/EditorSkin.h"
#include "EmulatedRig.h"
#include "device/DeviceOperation.h"
#include "mainwindow/DeviceEnumerator.h"
#include "device/OperationRunner.h"
#include "mainwindow/MainAppWindow.h"
#include "mainwindow/MainContentComponent.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/StandInSite.h"
#include <X11/Xlib.h>

namespace
{
using mainwindow::MainAppWindow;

// Every status word the device model announces.
struct StatusLog : juce::ChangeListener
{
    explicit StatusLog(device::NexoDeviceManager& model) : device(model) { device.addChangeListener(this); }
    ~StatusLog() override { device.removeChangeListener(this); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        seen.push_back(device.Operations().CurrentStatus(nullptr, nullptr));
    }
    bool Saw(juce::uint32 status) const { return std::find(seen.begin(), seen.end(), status) != seen.end(); }

    device::NexoDeviceManager& device;
    std::vector<juce::uint32> seen;
};

// The main window over emulated Kestrels; its heartbeat is ticked by the test on the manual clocks.
class MainWindowRun : public ::testing::Test
{
protected:
    void Open(int deviceCount)
    {
        rig = std::make_unique<mwtest::EmulatedRig>(deviceCount);
        OpenWindow();
    }

    void OpenWindow()
    {
        rig->ShareDefinitionsCache();
        auto links = mwtest::WindowLinksOf(*rig);
        window = std::make_unique<MainAppWindow>("Corvane", links);
        statuses = std::make_unique<StatusLog>(*rig->device);
    }

    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        // An application's windows ignore X errors (a property atom unknown without a window manager);
        // JUCE installs this handler only for applications, not for this test program.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    void TearDown() override
    {
        statuses.reset();
        window.reset();
        rig.reset();
    }

    // One heartbeat 33 ms later; the engine's own scan of the port lists runs with it.
    void Beat() { mwtest::BeatWindow(*rig, *window); }

    bool BeatUntil(const std::function<bool()>& done)
    {
        return mwtest::EmulatedRig::RunUntil(done, [this] { Beat(); });
    }

    // Initialization has ended since the log was last cleared.
    bool Initialized() const
    {
        return statuses->Saw(app::kStatusInitializationEnd)
               && !rig->device->Operations().IsRunning(device::OP_INITIALIZATION);
    }

    std::unique_ptr<mwtest::EmulatedRig> rig;
    std::unique_ptr<MainAppWindow> window;
    std::unique_ptr<StatusLog> statuses;
};

TEST_F(MainWindowRun, NaturalSizeShowsTheContentUnscaledAndZoomFollowsTheContentWidth)
{
    Open(1);
    auto* content = window->GetContent();
    EXPECT_EQ(content->getWidth(), 1280);
    EXPECT_EQ(content->getHeight(), 932);
    EXPECT_EQ(content->GetScale(), 1.0);

    const auto border = window->getContentComponentBorder();
    window->setSize(2560 + border.getLeftAndRight(), 1864 + border.getTopAndBottom());
    EXPECT_EQ(content->getWidth(), 2560);
    EXPECT_EQ(content->GetScale(), 2.0);

    // A drag to any size keeps the content area, not the outer window, at the content's aspect ratio.
    auto bounds = juce::Rectangle<int>(100, 100, 1700, 900);
    const auto previous = window->getBounds();
    window->GetConstrainer().checkBounds(bounds, previous, juce::Rectangle<int>(0, 0, 4000, 4000), false, false, false,
                                         true);
    const double contentWidth = bounds.getWidth() - border.getLeftAndRight();
    const double contentHeight = bounds.getHeight() - border.getTopAndBottom();
    EXPECT_NEAR(contentWidth / contentHeight, 1280.0 / 932.0, 0.002);
}

// Full Screen gives the window the whole display area, whatever its shape: the content keeps its aspect ratio,
// fills the window's height or width and stands centred, the window's background in the even bands beside it.
// Full Screen chosen again gives back the bounds the window had; Normal Size brings back the natural size.
TEST_F(MainWindowRun, FullScreenFillsTheDisplayAndLeavingItRestoresTheSize)
{
    Open(1);
    auto* content = window->GetContent();
    const auto display = window->getParentMonitorArea();
    struct Leaving
    {
        const char* way;
        void (MainAppWindow::*command)();
        bool naturalSize;
    };
    for (const auto& leaving : { Leaving { "Full Screen again", &MainAppWindow::SetSizeConstrained, false },
                                 Leaving { "Normal Size", &MainAppWindow::SetBoundsConstrained, true } })
    {
        SCOPED_TRACE(leaving.way);
        // A size the player dragged the window to.
        window->GetConstrainer().setBoundsForComponent(window.get(), window->getBounds().withSize(1000, 760), false,
                                                       false, false, true);
        const auto before = window->getBounds();
        ASSERT_NE(before, display);

        window->SetSizeConstrained();
        EXPECT_EQ(window->getBounds(), display);
        const auto inside = window->getContentComponentBorder().subtractedFrom(window->getLocalBounds());
        EXPECT_TRUE(inside.contains(content->getBounds())) << content->getBounds().toString();
        EXPECT_NEAR(static_cast<double>(content->getWidth()) / content->getHeight(), 1280.0 / 932.0, 0.003);
        EXPECT_TRUE(content->getWidth() >= inside.getWidth() - 1 || content->getHeight() >= inside.getHeight() - 1)
            << "the content fills the window one way";
        EXPECT_NEAR(content->getX() - inside.getX(), inside.getRight() - content->getRight(), 1);
        EXPECT_NEAR(content->getY() - inside.getY(), inside.getBottom() - content->getBottom(), 1);
        EXPECT_NEAR(content->GetScale(), content->getWidth() / 1280.0, 1e-9);

        ((*window).*leaving.command)();
        if (leaving.naturalSize)
            EXPECT_EQ(content->getBounds().withZeroOrigin(), juce::Rectangle<int>(1280, 932));
        else
            EXPECT_EQ(window->getBounds(), before);
        EXPECT_EQ(content->getBoundsInParent(),
                  window->getContentComponentBorder().subtractedFrom(window->getLocalBounds()));
    }
}

// With its menu bar the window still shows the whole content, 1280 x 932 below the menu bar, unscaled: the
// operation progress bar near its bottom edge is inside the window.
TEST_F(MainWindowRun, TheMenuBarAddsItsHeightAndTheContentKeepsItsNaturalSize)
{
    struct OneMenu : juce::MenuBarModel
    {
        juce::StringArray getMenuBarNames() override { return { "Preset" }; }
        juce::PopupMenu getMenuForIndex(int, const juce::String&) override { return {}; }
        void menuItemSelected(int, int) override {}
    } menus;
    Open(1);
    window->SetMenuBar(&menus);
    auto* content = window->GetContent();
    ASSERT_NE(window->getMenuBarComponent(), nullptr);
    const auto border = window->getContentComponentBorder();
    EXPECT_EQ(window->getWidth() - border.getLeftAndRight(), 1280);
    EXPECT_EQ(window->getHeight() - border.getTopAndBottom(), 932);
    EXPECT_EQ(content->getWidth(), 1280);
    EXPECT_EQ(content->getHeight(), 932);
    EXPECT_EQ(content->GetScale(), 1.0);
    EXPECT_GE(content->getY(), window->getMenuBarComponent()->getBottom());
    EXPECT_LE(content->getBottom(), window->getHeight() - border.getBottom());
    window->setMenuBar(nullptr);
}

TEST_F(MainWindowRun, IdentifiesAndInitialisesTheEmulatedKestrel)
{
    Open(1);
    ASSERT_TRUE(BeatUntil([this] { return Initialized(); }));
    rig->PublishDefinitionsCache();
    EXPECT_TRUE(window->IsConnected());
    EXPECT_TRUE(rig->device->Identity().versionKnown);
    EXPECT_EQ(rig->device->Identity().firmware.model, 16);
    EXPECT_GE(rig->device->Identity().firmware.major, 3u);
    EXPECT_TRUE(rig->prompts.shown.empty()) << rig->prompts.shown.front().message;
}

TEST_F(MainWindowRun, VanishedPortShowsDisconnectedAndItsReturnReidentifies)
{
    Open(1);
    ASSERT_TRUE(BeatUntil([this] { return Initialized(); }));
    rig->PublishDefinitionsCache();

    EXPECT_TRUE(statuses->Saw(app::kStatusQueryDeviceVersionEnd));
    statuses->seen.clear();
    rig->backend->Device(1).SetVanished(true);
    ASSERT_TRUE(BeatUntil([this] { return !window->IsConnected(); }));
    EXPECT_FALSE(rig->device->IsDeviceOnline());

    rig->backend->Device(1).SetVanished(false);
    ASSERT_TRUE(BeatUntil([this] { return window->IsConnected() && Initialized(); }));
    EXPECT_TRUE(statuses->Saw(app::kStatusQueryDeviceVersionEnd)) << "identified again";
}

TEST_F(MainWindowRun, RecentPresetsComeFromTheSettingsAndGoBack)
{
    rig = std::make_unique<mwtest::EmulatedRig>(1);
    rig->settings->m_presetMru = "12,5,7,";
    OpenWindow();
    EXPECT_EQ(rig->device->RecentPresets().List().entries, (juce::Array<juce::uint32> { 12, 5, 7 }));
    rig->device->RecentPresets().List().Add(3);
    window->StoreState();
    EXPECT_EQ(rig->settings->m_presetMru, "3,12,5,7,");
    EXPECT_TRUE(rig->settings->m_mainWindowState.isNotEmpty());
}

// A setting changed while the editor runs, and the window's new place, reach the settings file within seconds,
// without a quit: an editor that is killed keeps them.
TEST_F(MainWindowRun, ChangedSettingsReachTheDiskWhileTheEditorRuns)
{
    Open(1);
    rig->settings->m_mouseScrolling = 1;
    window->setTopLeftPosition(37, 41);
    const auto stateNow = window->getWindowStateAsString();
    for (int beat = 0; beat < 40; ++beat)
        Beat();

    const app::SettingsLocations locations { rig->temp.child("config"), rig->temp.child("docs") };
    const auto deadline = juce::Time::getMillisecondCounter() + 15000;
    bool stored = false;
    while (!stored && juce::Time::getMillisecondCounter() < deadline)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil(50);
        app::KvGlobalConfiguration fresh(rig->prompts, locations);
        fresh.Load();
        stored = fresh.m_mouseScrolling == 1 && fresh.m_mainWindowState == stateNow;
    }
    EXPECT_TRUE(stored) << "the settings file does not hold the change";
}

TEST_F(MainWindowRun, TwoDevicesOpenThePickerAndTheSecondCanBeConnected)
{
    Open(2);
    auto* picker = window->GetContent()->GetDevicePicker();
    ASSERT_TRUE(picker->isVisible()) << "two Kestrel ports open the picker at start";

    // The probe runs on its thread; the picker collects its finds on the message thread. The heartbeat goes on
    // meanwhile, and the port pair the probe has open is not the device's connection.
    bool onlineWhileProbing = false;
    const bool scanned =
        mwtest::EmulatedRig::RunUntil([&] { return !picker->IsProbing() && picker->GetDevices().size() == 2; },
                                      [&] {
                                          rig->clock.Advance(100);
                                          window->RunHeartbeat();
                                          onlineWhileProbing |= rig->device->IsDeviceOnline();
                                          juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
                                      });
    ASSERT_TRUE(scanned);
    EXPECT_FALSE(onlineWhileProbing) << "the device model took the probe's ports for the device";
    EXPECT_FALSE(rig->engine->IsInputOpen()) << "the heartbeat left the ports to the probe";

    picker->GetList()->selectRow(1);
    picker->Connect();
    EXPECT_FALSE(picker->isVisible());
    // The window takes the chosen ports from the picker's change message.
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return rig->settings->m_midiIn == "Kestrel Virtual 2"; },
                                              [] { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); }));

    ASSERT_TRUE(BeatUntil([this] { return Initialized(); }));
    rig->PublishDefinitionsCache();
    juce::String input;
    rig->engine->GetInputPortName(true, input);
    EXPECT_EQ(input, "Kestrel Virtual 2");
}

// "Show Available Devices..." closes the ports at once, scans again, and Cancel brings the device back.
TEST_F(MainWindowRun, ShowAvailableDevicesLetsGoOfTheDeviceAndScansAgain)
{
    Open(1);
    ASSERT_TRUE(BeatUntil([this] { return Initialized(); }));
    rig->PublishDefinitionsCache();
    auto* picker = window->GetContent()->GetDevicePicker();
    ASSERT_FALSE(picker->isVisible());

    window->ShowAvailableDevices();
    EXPECT_TRUE(picker->isVisible());
    // The engine lets go of the ports on its own thread.
    EXPECT_TRUE(
        mwtest::EmulatedRig::RunUntil([&] { return !rig->engine->IsInputOpen() && !rig->engine->IsOutputOpen(); },
                                      [] { juce::MessageManager::getInstance()->runDispatchLoopUntil(5); }))
        << "the ports stayed open";
    juce::String input, output;
    int inputIndex = 0, outputIndex = 0;
    picker->GetSelectedPorts(input, inputIndex, output, outputIndex);
    EXPECT_TRUE(input.isEmpty() && output.isEmpty());
    EXPECT_EQ(inputIndex, -1);
    EXPECT_EQ(outputIndex, -1);

    const bool scanned =
        mwtest::EmulatedRig::RunUntil([&] { return !picker->IsProbing() && picker->GetDevices().size() == 1; },
                                      [&] {
                                          rig->clock.Advance(100);
                                          juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
                                      });
    ASSERT_TRUE(scanned);
    EXPECT_FALSE(rig->engine->IsInputOpen()) << "the heartbeat left the ports to the picker";

    statuses->seen.clear();
    picker->Cancel();
    ASSERT_TRUE(BeatUntil([this] { return window->IsConnected() && Initialized(); }));
    EXPECT_TRUE(rig->engine->IsInputOpen());
}

// "CHECK_FOR_UPDATE" on: one check of the update site per identification, however long the window runs; off:
// the site is never asked.
TEST_F(MainWindowRun, TheUpdateCheckFollowsItsSetting)
{
    constexpr const char* feed = "/rss/wqkzmtaplvroxs/Corvane/corvane.xml";
    for (const bool check : { true, false })
    {
        standin::Server site;
        site.script("GET", feed, { 200, "<rss><VERSION major='1' minor='15' revision='3'/></rss>", {}, 0 });
        rig = std::make_unique<mwtest::EmulatedRig>(1);
        rig->settings->m_checkForUpdate = check;
        rig->settings->GetPropertiesFile()->setValue("UPDATE_SITE_URL", site.baseUrl());
        OpenWindow();
        ASSERT_TRUE(BeatUntil([this] { return Initialized(); }));
        rig->PublishDefinitionsCache();
        auto& heartbeat = window->GetHeartbeat();
        ASSERT_TRUE(BeatUntil([&] { return heartbeat.GetCurrentJob() == 0 && heartbeat.GetJobQueue().isEmpty(); }));
        for (int beat = 0; beat < 30; ++beat)
            Beat();
        EXPECT_EQ(site.count("GET", feed), check ? 1 : 0) << check;
        EXPECT_TRUE(rig->prompts.shown.empty()) << "an equal offer is not mentioned";
        // The device's worker must be idle before the rig goes.
        ASSERT_TRUE(BeatUntil([this] { return rig->device->Operations().ActiveCount() == 0; }));
        TearDown();
    }
}
}
