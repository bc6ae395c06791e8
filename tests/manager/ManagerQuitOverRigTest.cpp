#include "ManagerOverRig.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/list/ListChangeCode.h"
#include "mainwindow/Heartbeat.h"

using managerrig::ManagerOverRig;

namespace managerquit
{
// The list's name editor closed with a new name: pending until SAVE.
void RenamePending(manager::TulvarManageDialog& manager, int index, const juce::String& name)
{
    auto* list = manager.GetList();
    list->SetCellSelected(index, true, true, false);
    list->UpdateItem(index, [&name](SLC_ITEM& item) { item.name = name; });
    manager.Editing().CommitRename();
}

bool PollsRun(const app::KvGlobalConfiguration& settings)
{
    return std::any_of(settings.m_refreshPeriodsMs.begin(), settings.m_refreshPeriodsMs.end(),
                       [](juce::uint32 period) { return period != 0; });
}
}

// Quitting with the manager window open asks about its pending rename first. Cancel keeps the editor running as
// it was, the rename still pending, and tells the player to close the window; OK drops the rename, closes the
// window, stops the polls and pauses the engine, and the editor may quit.
TEST_F(ManagerOverRig, QuitWaitsForTheManagerWindowToAgreeToClose)
{
    using namespace managerquit;
    Connect();
    ShowFilled(0);
    RenamePending(*manager, 7, "Pending Seven");
    ASSERT_TRUE(manager->GetTabState(0).locations.HasPending());
    rig->settings->ApplyRefreshPeriods();
    ASSERT_TRUE(PollsRun(*rig->settings));

    rig->prompts.shown.clear();
    rig->prompts.okCancelAnswers.push_back(false);
    EXPECT_FALSE(window->PrepareToQuit());
    ASSERT_EQ(rig->prompts.shown.size(), 2u);
    EXPECT_TRUE(rig->prompts.shown[0].message.startsWith("Warning: your unsaved changes will be discarded."));
    EXPECT_EQ(rig->prompts.shown[1].title, "Corvane");
    EXPECT_EQ(rig->prompts.shown[1].message, "Please close Manage Presets/Cabs/NAM before exiting the application.");
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->GetTabState(0).locations.HasPending());
    EXPECT_TRUE(PollsRun(*rig->settings));
    EXPECT_FALSE(rig->engine->IsCommPaused());

    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_TRUE(window->PrepareToQuit());
    EXPECT_FALSE(manager->isVisible());
    EXPECT_FALSE(PollsRun(*rig->settings));
    EXPECT_TRUE(rig->engine->IsCommPaused());
    EXPECT_FALSE(rig->settings->m_mainWindowState.isEmpty());
}

// Quitting when no command ever needed the manager asks nothing about it, builds nothing and still stops the
// polls and pauses the engine; the manager's heartbeat visit comes with the manager.
TEST_F(ManagerOverRig, QuitWithTheManagerNeverOpenedAsksNothing)
{
    using namespace managerquit;
    OpenWindow();
    ASSERT_EQ(window->GetContent()->GetManager(), nullptr);
    auto& visits = window->GetHeartbeat().GetRequests();
    EXPECT_EQ(visits.GetVisit(mainwindow::requests::VisitSlot::Manager), nullptr);
    rig->settings->ApplyRefreshPeriods();
    rig->prompts.shown.clear();
    EXPECT_TRUE(window->PrepareToQuit());
    EXPECT_TRUE(rig->prompts.shown.empty());
    EXPECT_EQ(window->GetContent()->GetManager(), nullptr);
    EXPECT_FALSE(PollsRun(*rig->settings));
    EXPECT_TRUE(rig->engine->IsCommPaused());

    auto& built = window->GetContent()->BuiltManager();
    EXPECT_NE(visits.GetVisit(mainwindow::requests::VisitSlot::Manager), nullptr) << "registered when built";
    EXPECT_EQ(&window->GetContent()->BuiltManager(), &built) << "built once";
}

// Changes the manager kept when the port went away (its window closed with the port) are not dropped by a quit
// without a word: the player is asked, Cancel keeps the editor running with them, OK quits.
TEST_F(ManagerOverRig, QuitAsksAboutChangesKeptWhenThePortWentAway)
{
    using namespace managerquit;
    Connect();
    ShowFilled(0);
    RenamePending(*manager, 7, "Kept Seven");
    rig->backend->Device(1).SetVanished(true);
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([this] { return !manager->isVisible(); }, [this] { BeatWithMessages(); }));
    ASSERT_TRUE(DeliverPosted());

    rig->prompts.shown.clear();
    rig->prompts.okCancelAnswers.push_back(false);
    EXPECT_FALSE(window->PrepareToQuit());
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_EQ(rig->prompts.shown[0].message, "Manage holds 1 change not yet stored on the Kestrel. Quitting now drops "
                                             "it.\n\nDo you want to quit?");
    EXPECT_TRUE(manager->GetTabState(0).locations.HasPending());

    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_TRUE(window->PrepareToQuit());
}
