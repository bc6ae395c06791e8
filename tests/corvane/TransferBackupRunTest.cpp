#include "DrivenEditor.h"
#include "TransferToolWay.h"
#include <gtest/gtest.h>

using editortest::DrivenRun;

// The player backs the emulated Kestrel up with Pakrun: the Receive tab and Begin show the backup selection,
// "Deselect All", then banks A and C and the system area ticked and OK: the backup completes and the receive folder
// holds the three files.
TEST_F(DrivenRun, TransferToolBacksUpBanksAAndCAndTheSystem)
{
    const auto receive = ConfigHome().getSiblingFile("received");
    ASSERT_TRUE(receive.createDirectory());
    ASSERT_TRUE(editortest::SeedReceiveFolder(ConfigHome(), receive));
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(editortest::OpenConnectedTransferTool(driver, kStartLimitMs))
        << "the tool never showed the Kestrel connected\n"
        << EditorLog();

    // The Receive tab, then Begin once the tool is ready to receive: the backup selection.
    ActWhenReady({ "click", "transfer.btnTabRecv" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: receive mode"); }, kStartLimitMs)) << EditorLog();
    ActWhenReady({ "click", "transfer.btnBegin" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("transfer.backup.DeselectAll", "showing", "1", kStartLimitMs)) << EditorLog();

    // "Deselect All" clears every tick; banks A and C and the system area are ticked one by one, and OK starts the
    // backup of what is ticked.
    const char* const chosen[] = { "PresetBankAToggle", "PresetBankCToggle", "SystemToggle" };
    ActWhenReady({ "click", "transfer.backup.DeselectAll" }, kStartLimitMs);
    for (const auto* toggle : { "PresetBankAToggle", "PresetBankBToggle", "PresetBankCToggle", "SystemToggle" })
        ASSERT_TRUE(driver.WaitForValue(juce::String("transfer.backup.") + toggle, "toggle", "0", kStartLimitMs))
            << toggle << " stays ticked after Deselect All";
    for (const auto* toggle : chosen)
    {
        const auto id = juce::String("transfer.backup.") + toggle;
        ActWhenReady({ "click", id }, kStartLimitMs);
        ASSERT_TRUE(driver.WaitForValue(id, "toggle", "1", kStartLimitMs)) << toggle << " was not ticked";
    }
    EXPECT_EQ(driver.Get("transfer.backup.PresetBankBToggle", "toggle"), "0");
    ActWhenReady({ "click", "transfer.backup.OK" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: backup of A C system"); }, kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: notice Backup complete."); }, 120000))
        << EditorLog();

    auto files = receive.findChildFiles(juce::File::findFiles, false, "*.syx");
    files.sort();
    ASSERT_EQ(files.size(), 3) << EditorLog();
    EXPECT_TRUE(files[0].getFileName().startsWith("KS-"));
    EXPECT_TRUE(files[0].getFileName().endsWith("-bank-A.syx"));
    EXPECT_TRUE(files[1].getFileName().endsWith("-bank-C.syx"));
    EXPECT_TRUE(files[2].getFileName().endsWith("-system+gb+fc.syx"));

    // The notice goes with its OK, the tool with Escape.
    ActWhenReady({ "click", "transfer.sheet.primary" }, kStartLimitMs);
    ASSERT_TRUE(editortest::WaitForSheetGone(driver, kStartLimitMs)) << "the sheet stays";
    Act({ "key", "transfer.tool", "escape" });
    ASSERT_TRUE(editortest::WaitForToolClosed(driver, kStartLimitMs)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// On a fresh install (the run's own home and settings), Tools > "Pakrun..." and the Receive tab: the folder the
// backup goes to is the home folder, and Begin takes a click.
TEST_F(DrivenRun, TransferToolReceivesIntoTheHomeFolderOnAFreshInstall)
{
    const auto home = ConfigHome().getParentDirectory().getFullPathName();
    if (!StartDriven())
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(editortest::OpenConnectedTransferTool(driver, kStartLimitMs))
        << "the tool never showed the Kestrel connected\n"
        << EditorLog();
    ActWhenReady({ "click", "transfer.btnTabRecv" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: receive mode"); }, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("transfer.editorDirectory", "text", home, kStartLimitMs))
        << driver.Get("transfer.editorDirectory", "text");
    EXPECT_TRUE(driver.WaitForValue("transfer.btnBegin", "enabled", "1", kStartLimitMs)) << EditorLog();
    Act({ "key", "transfer.tool", "escape" });
    EXPECT_TRUE(editortest::WaitForToolClosed(driver, kStartLimitMs));
}
