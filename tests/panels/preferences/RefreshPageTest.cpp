/*
 * Checks how the Refresh page answers device statuses and clicks, first as a plain table and then
 * on a real dialog over an emulated device. A click posts a code, its dispatch brings the code to
 * the page, and the page starts an operation that the tests look up in the device manager. The
 * fixture builds its own links because it derives from the device fixture and not from
 * PreferencesRig, and it supplies the device and engine that the rig leaves out. Workspace is
 * covered here too, since choosing a library folder starts a device operation.
 */
#include "PreferencesRig.h"
#include "device/DeviceTestFixture.h"
#include "panels/preferences/PrefsCacheContent.h"
#include "panels/preferences/PrefsWorkspaceContent.h"
#include "panels/preferences/PreferencesStatus.h"

using namespace panels::preferences;

TEST(PrefsRefreshStatus, Table)
{
    struct Case
    {
        juce::uint32 status;
        bool setsEnabled;
        bool enabled;
        juce::uint32 bubble;
        RefreshButton at;
    };
    // The rows fall into four groups: statuses that disable the buttons, 4 and 8 that enable them
    // silently, three that also show a bubble, and the rest that change nothing. For example, 19
    // disables the buttons, and 20 enables them with text 49 at PresetNames.
    const Case cases[] = {
        { 3, true, false, 0, RefreshButton::None },         { 7, true, false, 0, RefreshButton::None },
        { 15, true, false, 0, RefreshButton::None },        { 19, true, false, 0, RefreshButton::None },
        { 21, true, false, 0, RefreshButton::None },        { 4, true, true, 0, RefreshButton::None },
        { 8, true, true, 0, RefreshButton::None },          { 16, true, true, 50, RefreshButton::BlockDefinitions },
        { 20, true, true, 49, RefreshButton::PresetNames }, { 22, true, true, 48, RefreshButton::CabNames },
        { 1, false, false, 0, RefreshButton::None },        { 2, false, false, 0, RefreshButton::None },
        { 17, false, false, 0, RefreshButton::None },       { 18, false, false, 0, RefreshButton::None },
        { 23, false, false, 0, RefreshButton::None },       { 9, false, false, 0, RefreshButton::None },
    };
    for (const auto& c : cases)
    {
        const auto r = RefreshPageReactionToStatus(c.status);
        EXPECT_EQ(r.setsEnabled, c.setsEnabled) << c.status;
        // When setsEnabled is false, enabled carries no meaning, so it is left unchecked. The
        // bubble fields are checked for each row.
        if (c.setsEnabled)
        {
            EXPECT_EQ(r.enabled, c.enabled) << c.status;
        }
        EXPECT_EQ(r.bubbleTextId, c.bubble) << c.status;
        EXPECT_EQ(r.bubbleAt, c.at) << c.status;
    }
}

namespace refreshtest
{
// The Refresh and Workspace pages over the device model of the emulated Kestrel.
class PrefsRefreshPage : public devicetest::DeviceModelFixture
{
protected:
    PrefsRefreshPage()
    {
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
        // The texts and the settings have to be ready before the dialog is made, as it gets
        // pointers to both.
        settings.Load();
        PreferencesLinks links;
        links.skin = &testsupport::EditorSkin();
        links.device = manager.get();
        links.engine = engine.get();
        links.prompts = &prompts;
        links.settings = &settings;
        links.language = &language;
        dialog = std::make_unique<PreferencesDialog>(links);
        window.setBounds(0, 0, 1280, 932);
        // addChildComponent does not make the dialog visible; that is left to Open.
        window.addChildComponent(*dialog);
        dialog->Open();
        page = dialog->GetRefreshPage();
    }
    ~PrefsRefreshPage() override
    {
        // The dialog holds pointers to the manager and the engine, so it goes before the threads
        // stop and before the base fixture takes its members down.
        dialog.reset();
        manager->StopThreads();
    }

    void Click(RefreshButton which) { ClickPainted(*page->GetButton(which)); }
    // Takes the button itself so that it also serves buttons of other pages, such as the library
    // browse button.
    static void ClickPainted(LUMPaintedButton& button)
    {
        button.clicked(); // posts the click code, which reaches the page from the message loop
        static_cast<juce::ChangeBroadcaster&>(button).dispatchPendingMessages();
    }
    bool Running(int operation) const { return manager->Operations().IsRunning(operation); }

    testsupport::TempFolder temp;
    app::SettingsLocations locations { temp.child("config"), temp.child("docs") };
    app::KvGlobalConfiguration settings { prompts, locations };
    app::LanguageManager language { temp.child("languages") };
    juce::Component window;
    std::unique_ptr<PreferencesDialog> dialog;
    // Not owned: it points into the dialog and is valid only as long as the dialog is.
    PrefsCacheContent* page = nullptr;
};
}

using refreshtest::PrefsRefreshPage;

// Before the firmware version is known the name refreshes are dropped; the definitions still start, once.
TEST_F(PrefsRefreshPage, ClicksStartTheirOperationsWhenAllowed)
{
    ASSERT_NE(page, nullptr);
    // An enabled button is no promise that a click starts something: the two clicks below reach
    // the page and leave both operations idle.
    EXPECT_TRUE(page->GetButton(RefreshButton::PresetNames)->isEnabled()) << "both ports are open";
    Click(RefreshButton::PresetNames);
    Click(RefreshButton::CabNames);
    EXPECT_FALSE(Running(device::OP_REFRESH_PRESET_NAMES));
    EXPECT_FALSE(Running(device::OP_REFRESH_CAB_NAMES));
    Click(RefreshButton::BlockDefinitions);
    EXPECT_TRUE(Running(device::OP_QUERY_ALL_PARAM_DEFINITIONS));
    EXPECT_EQ(manager->Operations().Get(device::OP_QUERY_ALL_PARAM_DEFINITIONS).m_argumentA, 0xFFFFFFFFu);
    // Run to its end before identification, so the later checks do not overlap with this
    // operation.
    ASSERT_TRUE(RunToEnd(device::OP_QUERY_ALL_PARAM_DEFINITIONS));

    ASSERT_TRUE(Identify());
    // The same clicks as before; only the identification in between makes them start their
    // operations.
    Click(RefreshButton::PresetNames);
    EXPECT_TRUE(Running(device::OP_REFRESH_PRESET_NAMES));
    // Clicked while the preset names are still being refreshed, so one refresh must not shut out
    // the other.
    Click(RefreshButton::CabNames);
    EXPECT_TRUE(Running(device::OP_REFRESH_CAB_NAMES));
    EXPECT_EQ(manager->Operations().Get(device::OP_REFRESH_CAB_NAMES).m_argumentA, 0xFFFFFFFFu);
    ASSERT_TRUE(RunToEnd(device::OP_REFRESH_PRESET_NAMES));
    ASSERT_TRUE(RunToEnd(device::OP_REFRESH_CAB_NAMES));
}

// The end of a refresh shows its bubble at its button and enables the buttons again.
TEST_F(PrefsRefreshPage, EndOfARefreshShowsItsBubble)
{
    // The statuses are fed straight to the page, so no operation has to run. Status 19 disables
    // the buttons first, which gives the enabling by 20 something to change.
    page->HandleDeviceStatus(19);
    EXPECT_FALSE(page->GetButton(RefreshButton::CabNames)->isEnabled());
    page->HandleDeviceStatus(20);
    EXPECT_TRUE(page->GetButton(RefreshButton::CabNames)->isEnabled());
    EXPECT_TRUE(page->GetBubble().isVisible());
    EXPECT_EQ(page->GetBubble().GetText(), "Preset names refreshed.");
    EXPECT_EQ(page->GetBubbleTimeMs(), 2000);
    EXPECT_EQ(page->GetBubbleFont().getHeight(), 14.0f);

    page->m_scale = 1.5;
    // ApplyScale works from m_scale, so the scale is set first. The bubble font then grows from 14
    // to 14 * 1.5 = 21.
    page->ApplyScale(false);
    EXPECT_EQ(page->GetBubbleFont().getHeight(), 21.0f);
}

// A Library folder chosen has the block library read again from it, unless "Library Load" runs already.
TEST_F(PrefsRefreshPage, LibraryFolderStartsLibraryLoad)
{
    auto* workspace = dynamic_cast<PrefsWorkspaceContent*>(dialog->GetPage(1));
    ASSERT_NE(workspace, nullptr);
    auto* browse = static_cast<LUMPaintedButton*>(workspace->FindWidget("blockLibBrowse"));
    // No answer is queued, so the chooser is cancelled. Finding the operation idle afterwards ties
    // its later start to the second click.
    ClickPainted(*browse);
    EXPECT_FALSE(Running(device::OP_LIBRARY_LOAD)) << "cancelled";
    prompts.fileAnswers.push_back(temp.child("library"));
    ClickPainted(*browse);
    // The load is not run to its end here; the fixture's destructor stops the threads.
    EXPECT_TRUE(Running(device::OP_LIBRARY_LOAD));
    EXPECT_EQ(settings.m_blocksDefsDir, app::FolderPathWithSeparator(temp.child("library")));
}
