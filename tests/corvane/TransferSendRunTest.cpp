// The emulator's dump writer comes before the X headers, whose macros its JUCE headers must not meet.
#include "emulator/DumpWriter.h"
#include "DrivenEditor.h"
#include "SyntheticFirmware.h"
#include "TransferToolWay.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace
{
// A bank file of count presets, numbered from 0 as the device saves them.
juce::MemoryBlock PresetBankFile(int count)
{
    juce::MemoryBlock block;
    for (int i = 0; i < count; ++i)
        for (const auto& frame : emulator::BuildPresetDump(16, i / 128, i % 128, std::vector<uint16_t>(64, 0)))
            block.append(frame.data(), frame.size());
    return block;
}

// How many times the tool has told a transfer as complete.
int CompletionsIn(const juce::String& log)
{
    int count = 0;
    for (const auto& line : juce::StringArray::fromLines(log.removeCharacters("\a")))
        count += line == "Pakrun: notice TRANSFER COMPLETE" ? 1 : 0;
    return count;
}
}

// The player sends a preset bank with Pakrun: Tools > "Pakrun..." opens the tool, Browse's chooser takes the bank's
// path, Begin asks where it goes, bank C is picked from the sheet's list and Send sends it; the progress runs and
// the completion is told. Closing the tool makes the editor read its preset names again. Then a firmware file
// opened with Import Preset... is handed to Pakrun, which installs it.
TEST_F(DrivenFocusRun, TransferToolSendsABankToBankCAndFirmwareFromImportPreset)
{
    // Import Preset...'s chooser opens in the folder of the files the player holds.
    juce::StringPairArray seed;
    seed.set("MRU_DIRECTORY", ConfigHome().getParentDirectory().getFullPathName());
    seed.set("MRU_DIR_IMPORT", ConfigHome().getParentDirectory().getFullPathName());
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    const auto bank = ConfigHome().getSiblingFile("bank.syx");
    const auto bytes = PresetBankFile(128);
    ASSERT_TRUE(bank.replaceWithData(bytes.getData(), bytes.getSize()));

    ASSERT_TRUE(editortest::OpenConnectedTransferTool(driver, kStartLimitMs))
        << "the tool never showed the Kestrel connected\n"
        << EditorLog();

    // Browse opens the chooser; the bank's path goes into its name box and Open takes it.
    ActWhenReady({ "click", "transfer.btnBrowse" }, kStartLimitMs);
    ActWhenReady({ "file", bank.getFullPathName() }, kStartLimitMs);
    ActWhenReady({ "press", "Open" }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: file bank.syx"); }, kStartLimitMs)) << EditorLog();

    // Begin: the bank sheet, whose Send waits for a bank; bank C is picked from its list.
    ActWhenReady({ "click", "transfer.btnBegin" }, kStartLimitMs);
    ASSERT_TRUE(editortest::WaitForSheet(driver, "SEND BANK FILE", kStartLimitMs)) << EditorLog();
    EXPECT_EQ(driver.Get("transfer.sheet.primary", "enabled"), "0") << "Send takes a click before a bank is picked";
    const juce::String bankC = "Bank C (Presets 256 - 383)";
    ActWhenReady({ "click", "transfer.sheet.bankChooser" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(bankC); }, kStartLimitMs))
        << "the bank list never showed bank C: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", bankC });
    ASSERT_TRUE(driver.WaitForValue("transfer.sheet.bankChooser", "text", bankC, kStartLimitMs)) << EditorLog();
    ActWhenReady({ "click", "transfer.sheet.primary" }, kStartLimitMs);
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: progress"); }, kStartLimitMs)) << EditorLog();
    ASSERT_TRUE(editortest::WaitForSheet(driver, "TRANSFER COMPLETE", 120000)) << EditorLog();
    EXPECT_EQ(CompletionsIn(EditorLog()), 1) << EditorLog();

    // The completion sheet goes with its OK, the tool with Escape; the editor then reads its preset names.
    Act({ "click", "transfer.sheet.primary" });
    ASSERT_TRUE(editortest::WaitForSheetGone(driver, kStartLimitMs)) << "the sheet stays";
    Act({ "key", "transfer.tool", "escape" });
    ASSERT_TRUE(editortest::WaitForToolClosed(driver, kStartLimitMs)) << EditorLog();
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: refreshing preset names"); }, kStartLimitMs))
        << EditorLog();

    // A firmware file chosen with Preset > Import Preset...: the editor says what it found, and OK opens Pakrun
    // with the file ready to send; Begin installs it.
    const auto firmware = ConfigHome().getSiblingFile("kestrel-33.03.syx");
    const auto image = editortest::SyntheticFirmware();
    ASSERT_TRUE(firmware.replaceWithData(image.data(), image.size()));
    constexpr auto kImportPreset = "1001";
    ActWhenReady({ "command", kImportPreset }, kStartLimitMs);
    ActWhenReady({ "file", firmware.getFullPathName() }, kStartLimitMs);
    ActWhenReady({ "press", "Open" }, kStartLimitMs);
    // The question ("A firmware file was detected...") comes in a window of its own; OK opens Pakrun.
    ASSERT_TRUE(driver.Poll(
        [&] { return driver.Ask({ "message" }).values.joinIntoString(" ").contains("A firmware file was detected"); },
        kStartLimitMs))
        << "the firmware file was never offered to Pakrun\n"
        << EditorLog();
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("transfer.tool", "showing", "1", kStartLimitMs)) << "OK never opened Pakrun";
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Pakrun: file kestrel-33.03.syx"); }, kStartLimitMs))
        << EditorLog();
    ActWhenReady({ "click", "transfer.btnBegin" }, kStartLimitMs);
    ASSERT_TRUE(
        editortest::PollFor([&] { return EditorLog().contains("Pakrun: sending kestrel-33.03.syx"); }, kStartLimitMs))
        << EditorLog();
    ASSERT_TRUE(editortest::PollFor([&] { return CompletionsIn(EditorLog()) == 2; }, 120000)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
