#include "support/QuietXErrors.h"
#include "app/NexoGlobalConfiguration.h"
#include "emulator/EmulatorEngineFixture.h"
#include "panels/meters/MetersWindow.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/Display.h"
#include "support/EngineIdle.h"
#include "support/TempFolder.h"
#include "support/EditorSkin.h"
#include "support/t3k/Pump.h"

using namespace panels::meters;

namespace
{
// The meters window of our skin on the display, asking the emulated Kestrel through the real engine.
class MetersRig : public emutest::EmulatorThroughEngine
{
protected:
    void SetUp() override
    {
        if (!testsupport::HasDisplay())
            GTEST_SKIP() << "needs an X display";
        testsupport::InstallQuietXErrorHandler();
        settings = std::make_unique<app::NexoGlobalConfiguration>(
            "", "", "colors.xml", prompts, app::SettingsLocations { temp.child("config"), temp.child("docs") });
        appui::PanelServices services;
        services.skin = &testsupport::EditorSkin();
        services.engine = engine.get();
        services.clock = &clock;
        window = std::make_unique<MetersWindow>("Corvane", services, settings.get());
    }
    void TearDown() override { window.reset(); }

    MetersPanel& Panel() { return window->GetPanel(); }
    int MeterRequests() { return Device().Emulator().Tally().CommandCount(76); }
    // One heartbeat: the cycle when due, then the replies once the device has answered (every reply of the cycle,
    // however long a busy machine takes to deliver them).
    void Cycle(juce::uint32 nowMs, int queued = 0)
    {
        Panel().PollMeters(nowMs, 33, queued);
        testsupport::WaitUntilEngineIdle(*engine, 5000);
        Panel().Conversation().PollTransactions();
    }
    float Level(int group, size_t pair) { return Panel().GetGroup(group).pairs[pair].meter1->GetLevel(); }

    testsupport::TempFolder temp;
    app::ScriptedUiPrompts prompts;
    std::unique_ptr<app::NexoGlobalConfiguration> settings;
    std::unique_ptr<MetersWindow> window;
};
}

TEST_F(MetersRig, DefaultGroupAsksForItsSevenMetersEachCycle)
{
    Cycle(1000);
    EXPECT_EQ(MeterRequests(), 0) << "a hidden window asks for nothing";
    window->Show(16);
    EXPECT_EQ(Panel().getWidth(), 788);
    EXPECT_EQ(Panel().getHeight(), 416);
    Cycle(1000);
    EXPECT_EQ(MeterRequests(), 7);
    for (int index : { 0, 2, 3, 4, 5, 6, 7 })
        EXPECT_EQ(Device().Emulator().Tally().CommandCount(76, 0, static_cast<juce::uint32>(index)), 1) << index;
    EXPECT_GT(Level(0, 1), 0.0f) << "the replies moved the bars";
    EXPECT_EQ(Level(1, 0), 0.0f) << "a disabled group stays down";
    Cycle(1033);
    EXPECT_EQ(MeterRequests(), 7) << "not yet 33 ms since the last cycle";
    Cycle(1034);
    EXPECT_EQ(MeterRequests(), 14);
}

TEST_F(MetersRig, AllGroupsAsk31TimesAndALongQueueHoldsTheCycle)
{
    settings->m_metersEnabledSections = 0xF;
    window->Show(16);
    Cycle(1000, 50);
    EXPECT_EQ(MeterRequests(), 0) << "50 transactions waiting";
    Cycle(1001, 49);
    EXPECT_EQ(MeterRequests(), 31) << "the skipped cycle left the stamp, so the next tick polls";
}

TEST_F(MetersRig, TurningAGroupOffDropsItsBarsAndItsBit)
{
    settings->m_metersEnabledSections = 0x3;
    window->Show(16);
    Cycle(1000);
    ASSERT_GT(Level(1, 0), 0.0f);
    auto& toggle = *Panel().GetGroup(1).toggle;
    toggle.GetButton()->setToggleState(false, juce::dontSendNotification);
    toggle.buttonClicked(toggle.GetButton());
    // The switch's change reaches the panel through the message loop.
    t3ktest::pumpUntil([&] { return !Panel().GetGroup(1).enabled && settings->m_metersEnabledSections == 0x1; });
    EXPECT_FALSE(Panel().GetGroup(1).enabled);
    EXPECT_EQ(Level(1, 0), 0.0f);
    EXPECT_EQ(Panel().GetGroup(1).pairs[0].meter1->GetProps().onColor, juce::Colour(0xFF000000));
    EXPECT_EQ(settings->m_metersEnabledSections, 0x1);
    const int before = MeterRequests();
    Cycle(1100);
    EXPECT_EQ(MeterRequests() - before, 7);
}

TEST_F(MetersRig, ClosingStoresThePlaceAndEscapeCloses)
{
    window->Show(16);
    window->setTopLeftPosition(123, 145);
    EXPECT_FALSE(window->keyPressed(juce::KeyPress('a')));
    EXPECT_TRUE(window->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(settings->m_metersWindowState.isNotEmpty());

    appui::PanelServices services;
    services.skin = &testsupport::EditorSkin();
    MetersWindow reopened("Corvane", services, settings.get());
    reopened.Show(16);
    EXPECT_EQ(reopened.getScreenPosition(), window->getScreenPosition()) << "opens where it was closed";
}

TEST_F(MetersRig, PairsWithoutMetersAndFifthPairsAreIgnored)
{
    Panel().CreateMeter(0, -1, -1, "x", "y");
    Panel().CreateMeter(1, 40, 41, "5L", "5R");
    EXPECT_EQ(Panel().GetGroup(0).pairs.size(), 4u);
    EXPECT_EQ(Panel().GetGroup(1).pairs.size(), 4u);
}
