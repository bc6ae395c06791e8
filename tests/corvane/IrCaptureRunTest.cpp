#include "DrivenEditor.h"
#include "ir/CaptureCipher.h"
#include "ir/IrFile.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace ircapturerun
{
constexpr auto kIrCaptureCommand = "2536";
constexpr const char* kCipherKey = "0123456789ABCDEF0123456789ABCDEF";

// How often the editor announced a line starting with prefix.
int CountAnnounced(const juce::String& log, const juce::String& prefix)
{
    int count = 0;
    for (const auto& line : juce::StringArray::fromLines(log.removeCharacters("\a")))
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}
}

// Tools > "IR Capture..." opens the wizard over the editor; with a name typed, Capture shows the progress bar
// while the emulated Kestrel is busy, then the fetched capture enables Save. The name's info button shows its
// help in a message box that Escape closes. Save lists the user cab slots in the shared picker; its Refresh reads
// the device's cab names again and the list is shown afresh; the third slot chosen there stores the capture in
// it, and the name the emulated Kestrel reads back is announced. "Save Files to Computer" writes the capture's
// .syx and .ir files under the name the chooser offers in the last folder. Escape closes the wizard.
TEST_F(DrivenFocusRun, IrCaptureWizardCapturesFromTheDevice)
{
    using namespace ircapturerun;
    const auto folder = ConfigHome().getSiblingFile("captures");
    ASSERT_TRUE(folder.createDirectory());
    juce::StringPairArray seed;
    seed.set("IR_CIPHER_KEY", kCipherKey);
    seed.set("MRU_DIRECTORY", folder.getFullPathName());
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "command", kIrCaptureCommand }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("ircapture.dialog", "showing", "1", kStartLimitMs))
        << "IR Capture... never opened the wizard\n"
        << EditorLog();

    // Save stays disabled until a capture has been fetched. The name field opens its editor on a click, takes the
    // typed name and keeps it on Return.
    ASSERT_TRUE(driver.WaitForValue("ircapture.editName", "enabled", "1", kStartLimitMs)) << EditorLog();
    EXPECT_EQ(driver.Get("ircapture.btnSave", "enabled"), "0") << "Save offered before a capture";
    Act({ "click", "ircapture.editName" });
    ASSERT_TRUE(driver.WaitForValue("ircapture.editName", "focused", "1", kStartLimitMs))
        << "the name field never took the keys";
    Act({ "type", "-", "runcab" });
    Act({ "key", "-", "return" });
    ASSERT_TRUE(driver.WaitForValue("ircapture.editName", "text", "runcab", kStartLimitMs))
        << "the name field shows " << driver.Get("ircapture.editName", "text");

    // Capture: the progress bar shows while the device captures; the fetched capture enables Save.
    ASSERT_TRUE(driver.WaitForValue("ircapture.btnCapture", "enabled", "1", kStartLimitMs));
    Act({ "click", "ircapture.btnCapture" });
    ASSERT_TRUE(driver.WaitForValue("ircapture.progressBar", "showing", "1", kStartLimitMs))
        << "no progress bar while the device captures\n"
        << EditorLog();
    EXPECT_TRUE(driver.WaitForValue("ircapture.btnSave", "enabled", "1", kStartLimitMs))
        << "Save was not enabled by the capture\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("ircapture.progressBar", "showing"), "0") << "the progress bar stays after the capture";

    // The name's info button: the IR NAME help in a message box, closed with Escape.
    Act({ "click", "ircapture.btnHelpName" });
    ASSERT_TRUE(driver.WaitForValue("modal", "showing", "1", kStartLimitMs))
        << "the name's info button showed no message\n"
        << EditorLog();
    EXPECT_TRUE(Announced("IR Capture: help IR NAME")) << EditorLog();
    Act({ "key", "modal", "escape" });
    ASSERT_TRUE(driver.WaitForValue("modal", "exists", "0", kStartLimitMs)) << "Escape did not close the help\n"
                                                                            << EditorLog();
    ASSERT_EQ(driver.Get("ircapture.dialog", "showing"), "1") << "closing the help closed the wizard\n" << EditorLog();

    // Save: the slot list in the shared picker; Refresh reads the device's cab names again, and their end shows
    // the list afresh.
    const auto slotLists = [&] { return CountAnnounced(EditorLog(), "IR Capture: slot list shows "); };
    ASSERT_TRUE(driver.WaitForValue("ircapture.btnSave", "enabled", "1", kStartLimitMs));
    Act({ "click", "ircapture.btnSave" });
    ASSERT_TRUE(
        driver.Poll([&] { return slotLists() == 1 && driver.Get("picker.list", "showing") == "1"; }, kStartLimitMs))
        << "Save showed no slot list\n"
        << EditorLog();
    ASSERT_TRUE(driver.WaitForValue("picker.btnRefresh", "enabled", "1", kStartLimitMs));
    Act({ "click", "picker.btnRefresh" });
    ASSERT_TRUE(
        driver.Poll([&] { return slotLists() == 2 && driver.Get("picker.list", "showing") == "1"; }, kStartLimitMs))
        << "the slot list was not shown again after Refresh\n"
        << EditorLog();

    // A click selects U1.0003, the third cell, and the picker's Save stores the capture there. The picker takes no
    // choice in the moment after it showed: the click comes once it does, as a player's comes later.
    ActWhenReady({ "click", "picker.list.cell.2" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("picker.list", "selected", "2", kStartLimitMs))
        << "the click selected " << driver.Get("picker.list", "selected");
    ASSERT_TRUE(driver.WaitForValue("picker.btnSave", "enabled", "1", kStartLimitMs));
    Act({ "click", "picker.btnSave" });
    const juce::String stored = "IR Capture: stored runcab in bank 2 slot ";
    EXPECT_TRUE(editortest::PollFor([&] { return CountAnnounced(EditorLog(), stored) > 0; }, kStartLimitMs))
        << "the capture was not stored in a user cab slot\n"
        << EditorLog();
    EXPECT_TRUE(Announced(stored + "3")) << EditorLog();

    // "Save Files to Computer": the chooser ("Save") offers runcab.syx in the last folder; its Save writes it and
    // runcab.ir beside it.
    ASSERT_TRUE(driver.WaitForValue("ircapture.btnExport", "enabled", "1", kStartLimitMs));
    Act({ "click", "ircapture.btnExport" });
    const juce::String saverTitle = "Save";
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "windows" }).values.contains(saverTitle); }, kStartLimitMs))
        << "Save Files to Computer never asked for a file\n"
        << EditorLog();
    const auto offered = driver.Ask({ "message", saverTitle }).values;
    EXPECT_TRUE(offered.contains("runcab.syx")) << offered.joinIntoString(" | ");
    EXPECT_TRUE(offered.contains(folder.getFullPathName())) << offered.joinIntoString(" | ");
    ActWhenReady({ "press", "Save", saverTitle }, kStartLimitMs);
    const auto syx = folder.getChildFile("runcab.syx");
    const auto irFile = folder.getChildFile("runcab.ir");
    ASSERT_TRUE(editortest::PollFor([&] { return syx.existsAsFile() && irFile.existsAsFile(); }, kStartLimitMs))
        << EditorLog();
    juce::MemoryBlock dump;
    ASSERT_TRUE(syx.loadFileAsData(dump));
    ASSERT_GT(dump.getSize(), 2u);
    EXPECT_EQ(static_cast<juce::uint8>(dump[0]), 0xF0);
    EXPECT_EQ(static_cast<juce::uint8>(dump[dump.getSize() - 1]), 0xF7);
    juce::MemoryBlock irBytes, samples;
    ASSERT_TRUE(irFile.loadFileAsData(irBytes));
    uint32_t count = 0;
    uint8_t flag = 0;
    juce::String irName;
    EXPECT_TRUE(ir::DecipherIrFile(irBytes, samples, &count, &flag, irName, ir::ParseCipherKeyText(kCipherKey)));
    EXPECT_GT(count, 0u);
    EXPECT_EQ(irBytes.getSize(), ir::kIrFileSamplesOffset + 4 * count);
    EXPECT_EQ(irName.trim(), "runcab");

    // Escape closes the wizard.
    Act({ "key", "ircapture.dialog", "escape" });
    EXPECT_TRUE(driver.WaitForValue("ircapture.dialog", "showing", "0", kStartLimitMs)) << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
