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

// Quitting with the manager window open asks about its pending rename first: Save, Don't Save or Cancel. Cancel
// keeps the editor running as it was, the rename still pending; Save writes the rename to the Kestrel and the quit
// waits for it, then is asked again and goes on without another question.
TEST_F(ManagerOverRig, QuitOffersToSaveTheManagerWindowsChanges)
{
    using namespace managerquit;
    Connect();
    ShowFilled(0);
    RenamePending(*manager, 7, "Pending Seven");
    ASSERT_TRUE(manager->GetTabState(0).locations.HasPending());
    rig->settings->ApplyRefreshPeriods();
    ASSERT_TRUE(PollsRun(*rig->settings));

    rig->prompts.shown.clear();
    rig->prompts.yesNoCancelAnswers.push_back(app::UiPrompts::Answer::Cancel);
    EXPECT_FALSE(window->PrepareToQuit());
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_EQ(rig->prompts.shown[0].title, "Corvane");
    EXPECT_EQ(rig->prompts.shown[0].message, app::LanguageText(&language, 137));
    EXPECT_EQ(rig->prompts.shown[0].buttons, juce::StringArray({ "Save", "Don't Save", "Cancel" }));
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->GetTabState(0).locations.HasPending());
    EXPECT_TRUE(PollsRun(*rig->settings));
    EXPECT_FALSE(rig->engine->IsCommPaused());

    rig->prompts.yesNoCancelAnswers.push_back(app::UiPrompts::Answer::Yes);
    rig->prompts.okCancelAnswers.push_back(true); // the save's own warning
    EXPECT_FALSE(window->PrepareToQuit()) << "the quit waits for the save";
    EXPECT_TRUE(manager->IsSaving());
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return quitRequests > 0; }, [this] { BeatWithMessages(); }));
    EXPECT_EQ(quitRequests, 1);
    EXPECT_FALSE(manager->GetTabState(0).locations.HasPending());
    EXPECT_EQ(managerrig::StoredPresetName(*rig, 7), "Pending Seven");
    rig->prompts.shown.clear();
    EXPECT_TRUE(window->PrepareToQuit());
    EXPECT_TRUE(rig->prompts.shown.empty()) << "nothing left to ask about";
    EXPECT_FALSE(manager->isVisible());
    EXPECT_TRUE(rig->engine->IsCommPaused());
}

// Save in the quit question quits only once the save has stored everything: declining the save's own warning,
// or a save the Kestrel refuses, keeps the editor open with the rename still pending.
TEST_F(ManagerOverRig, QuitStaysWhenTheSaveStoresNothing)
{
    using namespace managerquit;
    Connect();
    ShowFilled(0);
    RenamePending(*manager, 7, "Refused Seven");

    rig->prompts.yesNoCancelAnswers.push_back(app::UiPrompts::Answer::Yes);
    rig->prompts.okCancelAnswers.push_back(false);
    EXPECT_FALSE(window->PrepareToQuit());
    EXPECT_FALSE(manager->IsSaving());

    auto& faults = rig->backend->Device(1).Faults();
    faults.forcedStatus = 1;
    rig->prompts.yesNoCancelAnswers.push_back(app::UiPrompts::Answer::Yes);
    rig->prompts.okCancelAnswers.push_back(true);
    EXPECT_FALSE(window->PrepareToQuit());
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return !manager->IsSaving(); }, [this] { BeatWithMessages(); }));
    faults.forcedStatus = 0;
    BeatWithMessages();
    EXPECT_EQ(quitRequests, 0);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_TRUE(manager->GetTabState(0).locations.HasPending());
    EXPECT_FALSE(rig->engine->IsCommPaused());
}

// Don't Save drops what the manager window holds, a name still being typed with it, and lets the editor quit.
TEST_F(ManagerOverRig, QuitCanDropTheManagerWindowsChanges)
{
    using namespace managerquit;
    Connect();
    ShowFilled(0);
    RenamePending(*manager, 7, "Dropped Seven");
    rig->settings->ApplyRefreshPeriods();
    rig->prompts.shown.clear();
    rig->prompts.yesNoCancelAnswers.push_back(app::UiPrompts::Answer::No);
    EXPECT_TRUE(window->PrepareToQuit());
    EXPECT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_FALSE(manager->isVisible());
    EXPECT_FALSE(PollsRun(*rig->settings));
    EXPECT_TRUE(rig->engine->IsCommPaused());
    EXPECT_FALSE(rig->settings->m_mainWindowState.isEmpty());
    EXPECT_NE(managerrig::StoredPresetName(*rig, 7), "Dropped Seven");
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
