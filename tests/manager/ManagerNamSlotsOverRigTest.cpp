#include "ManagerOverRig.h"
#include "managerjobs/ManagerMenuRules.h"
#include "filebrowser/BrowserData.h"
#include "nam/NamModel.h"

using managerrig::ManagerOverRig;

// The NAM tab over the emulated Kestrel, whose slot 1 holds a model.
class ManagerNamSlotsOverRig : public ManagerOverRig
{
protected:
    void ShowNamTab()
    {
        rig->StopSharingDefinitions();
        Connect();
        ShowNamFilled();
    }

    juce::String StoredName(int slot) { return managerrig::StoredNamName(*rig, slot); }
};

// A cleared slot is saved as the model named "<EMPTY>", which the device lists as an empty slot.
TEST_F(ManagerNamSlotsOverRig, ClearedSlotIsSavedAsTheEmptyModel)
{
    ShowNamTab();
    ASSERT_EQ(StoredName(1), "Linen Clean A2");
    manager->GetList()->SetCellSelected(1, true, true, false);
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_CLEAR);
    manager->Editing().HandleContextMenu();
    ASSERT_TRUE(manager->Cells().ShowsPending(1));
    rig->prompts.okCancelAnswers.push_back(true);
    manager->Jobs().CommitChanges();
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_EQ(StoredName(1), "<EMPTY>");
}

// The heartbeat serves auditions: a listed model whose file no longer reads is reported after the beat, not by a
// box opened inside it that would hold every timer until closed.
TEST_F(ManagerNamSlotsOverRig, AuditionWarningWaitsUntilAfterTheHeartbeat)
{
    ShowNamTab();
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_NE(browser, nullptr);
    auto record = std::make_unique<BROWSER_DATA>();
    record->name = "Gone";
    record->kind = BrowserKindNam;
    record->path = juce::File::getSpecialLocation(juce::File::tempDirectory)
                       .getNonexistentChildFile("gone", ".nam", false)
                       .getFullPathName();
    record->namHashLeft = true;
    record->data.setSize(sizeof(LUM_NAM::NAM_MODEL), true);
    browser->AddEntry(3, std::move(record));
    browser->SortList(filebrowser::BrowserSortNone);
    browser->list->SetCellSelected(static_cast<int>(browser->ShownEntries().size()) - 1, true, true, false);
    manager->Pane().AuditionRequested();
    rig->prompts.shown.clear();
    manager->ServeAuditionRequest();
    EXPECT_TRUE(rig->prompts.shown.empty()) << "shown inside the heartbeat";
    ASSERT_TRUE(
        mwtest::EmulatedRig::RunUntil([this] { return !rig->prompts.shown.empty(); }, [this] { BeatWithMessages(); }));
    EXPECT_TRUE(rig->prompts.shown.back().message.endsWith(" does not contain a NAM A2 model."))
        << rig->prompts.shown.back().message;
}
