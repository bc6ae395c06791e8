#include "ManagerOverRig.h"
#include "../filebrowser/ScanFixtures.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "support/TempFolder.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageTables.h"
#include "managerjobs/ManagerMenuRules.h"
#include <juce_data_structures/juce_data_structures.h>

using managerrig::ManagerOverRig;

// The manager's boxes say what happens, through the language table the program loads (the fixture's).
class ManagerMessagesOverRig : public ManagerOverRig
{
protected:
    const app::ScriptedUiPrompts::Shown& Last() const { return rig->prompts.shown.back(); }

    testsupport::TempFolder scratch;
    const juce::File unsupported = scratch.child("notes.txt");
};

// SAVE asks with the save warning and its "don't show" tick box; ticked, the next SAVE writes without asking.
TEST_F(ManagerMessagesOverRig, SaveWarnsWithItsTickBoxWhichTurnsTheQuestionOff)
{
    Connect();
    ShowFilled(0);
    rig->settings->m_promptManagerSave = true;
    managerrig::RenameCell(*manager, 7, "Saved Seven");
    rig->prompts.shown.clear();
    rig->prompts.okCancelAnswers.push_back(true);
    rig->prompts.toggleAnswers.push_back(true);
    manager->Jobs().CommitChanges();
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_TRUE(Last().message.startsWith("Are you sure you want to save the changes?\n\nWARNING!")) << Last().message;
    EXPECT_EQ(Last().toggle, "Don't show this message again");
    EXPECT_EQ(Last().title, "Manage Presets");
    EXPECT_FALSE(rig->settings->m_promptManagerSave);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));

    managerrig::RenameCell(*manager, 8, "Saved Eight");
    rig->prompts.shown.clear();
    manager->Jobs().CommitChanges();
    EXPECT_TRUE(rig->prompts.shown.empty()) << "asked again: " << rig->prompts.shown.front().message;
    EXPECT_NE(manager->Jobs().GetWorker(), nullptr);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));
}

// Each refusal and help box of the manager, as a player meets it, shows its own text.
TEST_F(ManagerMessagesOverRig, EachBoxShowsItsOwnText)
{
    Connect();
    ShowFilled(1);
    int emptyCab = -1;
    for (int i = 0; i < manager->GetTabState(1).locations.GetCount() && emptyCab < 0; ++i)
        if (const auto* item = manager->GetList()->ItemAt(i); item != nullptr && item->name.trim() == "<EMPTY>")
            emptyCab = i;
    ASSERT_GE(emptyCab, 0);
    manager->GetList()->SetCellSelected(emptyCab, true, true, false);
    EXPECT_FALSE(manager->Editing().RenameSelected());
    EXPECT_EQ(Last().message, "Unable to rename User Cab.\nThe cabinet data is either EMPTY or has been marked for "
                              "deletion.");

    manager->ShowAuditionHelp();
    EXPECT_EQ(Last().title, "Cab Audition Help");
    EXPECT_TRUE(Last().message.contains("\"Audition To\" determines which Scratchpad will be used.")) << Last().message;

    ShowFilled(0);
    manager->ShowAuditionHelp();
    EXPECT_EQ(Last().title, "Preset Audition Help");
    EXPECT_TRUE(Last().message.startsWith("Double clicking a preset in the browser pane")) << Last().message;

    // A file the manager cannot take, then an export while a change is pending: refusals with one OK button,
    // so neither asks to continue.
    ASSERT_TRUE(unsupported.replaceWithText("not a preset"));
    manager->GetList()->SetCellSelected(3, true, true, false);
    rig->prompts.menuAnswers.push_back(managerjobs::MENU_IMPORT);
    rig->prompts.fileAnswers.push_back(unsupported);
    manager->Editing().HandleContextMenu();
    EXPECT_EQ(Last().message, "Unable to import file.\nThe selected file format is not supported.");

    managerrig::RenameCell(*manager, 5, "Pending");
    manager->GetList()->SetCellSelected(5, true, true, false);
    manager->Editing().ExportSelected();
    EXPECT_EQ(Last().message, "There are unsaved modifications pending.\nAll modifications must be saved before "
                              "exporting presets or cabs.");
    EXPECT_EQ(Last().icon, app::UiPrompts::Icon::Warning);
}

// CLOSE while a job runs asks whether to stop it, in words of what the job does: saving blocks to the library is
// called a block export, neither an amp reset nor a query. Cancel lets the job go on.
TEST_F(ManagerMessagesOverRig, CloseDuringBlockExportAsksAboutTheExport)
{
    testsupport::TempFolder folder;
    library.SetLibraryFolder(folder.get());
    Connect(true);
    ShowFilled(0);
    manager->GetList()->SetCellSelected(4, true, true, false);
    manager->Editing().RunMenuItem(managerjobs::MENU_BLOCKS_TO_LIBRARY);
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    rig->prompts.shown.clear();
    rig->prompts.okCancelAnswers.push_back(false);
    EXPECT_FALSE(manager->Close());
    ASSERT_EQ(rig->prompts.shown.size(), 1u);
    EXPECT_EQ(Last().message, "Block export in progress.\nDo you want to stop operations and close now?");
    EXPECT_EQ(Last().title, "Manage Presets");
    EXPECT_EQ(Last().icon, app::UiPrompts::Icon::Warning);
    ASSERT_NE(manager->Jobs().GetWorker(), nullptr);
    EXPECT_FALSE(manager->Jobs().GetWorker()->IsPaused());
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([this] { return manager->Jobs().GetWorker() == nullptr; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_GT(library.GetNumRecords(), 0);
}

// A file of bundled presets imported to a list is refused in words of the tab it came to. The texts go by the key
// table's names: a language file that words them otherwise under those keys is what the box shows.
TEST_F(ManagerMessagesOverRig, BundledPresetsAreRefusedInTheWordsOfTheirTab)
{
    const juce::uint8 prefix[] = { 0xF0, 0x00, 0x6E, 0x2B, 16, 0x46, 0x00, 0xF7 };
    juce::MemoryBlock bundled(prefix, sizeof(prefix));
    const auto preset = scantest::PresetDump(16, "Bundled");
    bundled.append(preset.getData(), preset.getSize());
    const auto file = scratch.child("bundled.syx");
    ASSERT_TRUE(file.replaceWithData(bundled.getData(), bundled.getSize()));
    struct Case
    {
        int tab;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        { 0, "PROMPT_MANAGER_WARN_PRESET_BUNDLE_TMPRESETS",
          "You are importing one or more Preset Bundles.\n\nManage Presets ignores bundled Cabs.\n\nTo import the "
          "Bundle's Preset data, please use the Manage Presets Browser.\n\nTo import complete bundles, please use the "
          "IMPORT button in the main Corvane Window." },
        { 1, "PROMPT_MANAGER_WARN_PRESET_BUNDLE_TMCABS",
          "You are importing one or more Preset Bundles.\n\nManage Cabs ignores bundled Presets.\n\nTo import the "
          "Bundle's Cab data, please use the Manage Cabs Browser.\n\nTo import complete bundles, please use the "
          "IMPORT button in the main Corvane Window." },
    };
    const auto importTo = [&](int tab) {
        ShowFilled(tab);
        manager->GetList()->SetCellSelected(3, true, true, false);
        rig->prompts.menuAnswers.push_back(managerjobs::MENU_IMPORT);
        rig->prompts.fileAnswers.push_back(file);
        rig->prompts.shown.clear();
        manager->Editing().HandleContextMenu();
        return rig->prompts.shown.empty() ? juce::String() : Last().message;
    };
    Connect();
    for (const auto& c : cases)
    {
        EXPECT_EQ(importTo(c.tab), c.text) << c.tab;
        EXPECT_FALSE(manager->GetTabState(c.tab).locations.HasPending()) << c.tab;
    }

    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    {
        juce::PropertiesFile words(language.GetLanguageFile(), options);
        for (const auto& c : cases)
            words.setValue(c.key, juce::String("Bundle refused on tab ") + juce::String(c.tab));
        ASSERT_TRUE(words.save());
    }
    language.LoadLanguage();
    for (const auto& c : cases)
        EXPECT_EQ(importTo(c.tab), "Bundle refused on tab " + juce::String(c.tab));
}

// CLOSE ends a folder scan the scan dialog still shows running: the dialog goes as cancelled and nothing the run
// found reaches the browser, neither at once nor once the run has ended.
TEST_F(ManagerMessagesOverRig, CloseCancelsARunningScan)
{
    testsupport::TempFolder fixtures;
    scantest::WriteFixtureFolder(fixtures.get());
    Connect();
    ShowFilled(0);
    auto* dialog = window->GetContent()->GetBrowserScan();
    ASSERT_NE(dialog, nullptr);
    dialog->StartScan(16, 0, { fixtures.child("presets").getFullPathName() }, true, false);
    // The dialog counts the run as running until its own poll has seen the run end; no message has been
    // delivered since the start.
    ASSERT_TRUE(dialog->isVisible());
    ASSERT_TRUE(dialog->IsScanning());
    ASSERT_EQ(dialog->GetProgressText(), "Scanning...");
    EXPECT_TRUE(manager->Close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetScanState(), filebrowser::BrowserChooserDlg::ScanCancelled);
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return !dialog->IsScanning(); }, [this] { BeatWithMessages(); }));
    ASSERT_TRUE(DeliverPosted());
    EXPECT_NE(dialog->GetProgressText(), "Scan Complete.");
    EXPECT_TRUE(dialog->TakeResults().empty());
    EXPECT_TRUE(manager->Pane().GetBrowser()->ShownEntries().empty());
}
