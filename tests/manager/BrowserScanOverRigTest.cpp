#include "ManagerOverRig.h"
#include "../filebrowser/ScanFixtures.h"
#include "app/KvGlobalConfiguration.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "support/TempFolder.h"

using managerrig::ManagerOverRig;

namespace browserscanrig
{
juce::Button* ButtonOf(filebrowser::BrowserChooserDlg& dialog, const char* name)
{
    return dynamic_cast<juce::Button*>(dialog.FindWidget(name));
}

juce::StringArray Names(const std::vector<const BROWSER_DATA*>& entries)
{
    juce::StringArray names;
    for (const auto* entry : entries)
        names.add(entry->name);
    names.sort(false);
    return names;
}
}

// Open Folder opens the scan dialog idle; Choose Folder takes the chooser's folder, the scan counts
// the cabs it finds and OK fills the browser's cab list.
TEST_F(ManagerOverRig, OpenFolderScansTheChosenFolderIntoTheCabList)
{
    testsupport::TempFolder fixtures;
    scantest::WriteFixtureFolder(fixtures.get());
    Connect();
    ShowFilled(1);
    auto* dialog = window->GetContent()->GetBrowserScan();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());

    // What the command target runs for Browser > Open Folder...
    ASSERT_NE(manager->FindWidget("btnBrowserMenu"), nullptr);
    manager->OpenBrowserFolder();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(browserscanrig::ButtonOf(*dialog, "btnBrowse")->isEnabled());
    EXPECT_FALSE(browserscanrig::ButtonOf(*dialog, "btnClose")->isEnabled()) << "nothing to take yet";

    rig->prompts.fileAnswers.push_back(fixtures.child("cabs"));
    browserscanrig::ButtonOf(*dialog, "btnBrowse")->triggerClick();
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return dialog->GetProgressText() == "Scan Complete."; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_EQ(dialog->GetCountText(), "8 User Cabs Found");
    ASSERT_FALSE(rig->prompts.shown.empty()) << "the file the scan skipped is named";
    EXPECT_EQ(rig->prompts.shown.back().message,
              "One file was skipped:\n\nthree.wav: has 3 channels; only mono and stereo WAV files are used");
    EXPECT_EQ(rig->settings->m_mruDirImport, fixtures.child("cabs").getFullPathName());
    ASSERT_TRUE(browserscanrig::ButtonOf(*dialog, "btnClose")->isEnabled());

    browserscanrig::ButtonOf(*dialog, "btnClose")->triggerClick();
    auto* browser = manager->Pane().GetBrowser();
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return browser->ShownEntries().size() == 8; },
                                              [this] { BeatWithMessages(); }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(browserscanrig::Names(browser->ShownEntries()).joinIntoString(","),
              "Bank Cab,EMPTY,Lumen IR,Std Cab,Std IR,mono,stereo (L),stereo (R)");
    ASSERT_NE(browser->list->ItemAt(7), nullptr);
    EXPECT_EQ(browser->list->ItemAt(7)->name, browser->ShownEntries()[7]->name) << "the rows show the entries";
    EXPECT_TRUE(browser->Entries(BrowserListComponent::kPresetList).empty());
}

// Escape during a scan stops it and keeps the dialog with what was found; a cancel from the manager drops the
// run's records, so none reach the next OK.
TEST_F(ManagerOverRig, EscapeStopsAScanAndACancelledRunLeavesNothingBehind)
{
    testsupport::TempFolder fixtures;
    scantest::WriteFixtureFolder(fixtures.get());
    Connect();
    ShowFilled(0);
    auto* dialog = window->GetContent()->GetBrowserScan();
    dialog->StartScan(16, 0, { fixtures.child("presets").getFullPathName() }, true, false);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(browserscanrig::ButtonOf(*dialog, "btnBrowse")->isEnabled());
    EXPECT_TRUE(browserscanrig::ButtonOf(*dialog, "btnCancel")->isEnabled());
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_TRUE(dialog->isVisible()) << "Escape while scanning only stops the scan";
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return !dialog->IsScanning(); }, [this] { BeatWithMessages(); }));
    EXPECT_EQ(dialog->GetProgressText(), "Scan Canceled.");
    EXPECT_TRUE(dialog->GetCountText().endsWith(" Presets Found"));

    // Escape again closes it as cancelled.
    EXPECT_TRUE(dialog->keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->GetScanState(), filebrowser::BrowserChooserDlg::ScanCancelled);

    dialog->StartScan(16, 0, { fixtures.child("presets").getFullPathName() }, true, false);
    dialog->CancelScan();
    ASSERT_TRUE(mwtest::EmulatedRig::RunUntil([&] { return !dialog->IsScanning(); }, [this] { BeatWithMessages(); }));
    EXPECT_TRUE(dialog->TakeResults().empty());
    EXPECT_TRUE(manager->Pane().GetBrowser()->ShownEntries().empty());
}
