#include "../ir/IrTestWav.h"
#include "DrivenEditor.h"
#include <gtest/gtest.h>
#include <cstring>

using editortest::DrivenFocusRun;

namespace browserrun
{
constexpr auto kManageCabs = "1303";

// An ".ir" file: its name field and resolution word, then a few samples.
juce::MemoryBlock IrFile(const char* name, juce::uint32 resolution)
{
    juce::MemoryBlock file(64 + 4 + 256, true);
    auto* bytes = static_cast<char*>(file.getData());
    std::strncpy(bytes, name, 63);
    std::memcpy(bytes + 64, &resolution, 4);
    return file;
}
}

// The player fills the cab browser from a folder: Manage Cabs, the Browser button's menu, Open Folder..., Choose
// Folder, the chooser's Open at the folder it starts in; the scan counts the folder's IRs and WAV channels and OK
// shows them in the browser pane; Shift+F3 and F3 move the search typing between the browser and the window;
// Show / Hide of the same menu then collapses the pane. The Browser button's menu closes when another window
// takes the X focus: the run has an X server of its own.
TEST_F(DrivenFocusRun, BrowserOpenFolderListsTheFoldersCabs)
{
    const auto folder = ConfigHome().getSiblingFile("browsercabs");
    ASSERT_TRUE(folder.createDirectory());
    const auto standard = browserrun::IrFile("Std IR", 0x800);
    const auto lumen = browserrun::IrFile("Lumen IR", 0x10000);
    ASSERT_TRUE(folder.getChildFile("std.ir").replaceWithData(standard.getData(), standard.getSize()));
    ASSERT_TRUE(folder.getChildFile("lumen.ir").replaceWithData(lumen.getData(), lumen.getSize()));
    ASSERT_TRUE(irtest::WriteWav(folder.getChildFile("stereo.wav"), 48000.0, 2, 64, [](int, int) { return 0.25f; }));

    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ActWhenReady({ "command", browserrun::kManageCabs }, kStartLimitMs);
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Browser: pane shows list 1"); }, kStartLimitMs))
        << "Manage Cabs never showed the browser pane\n"
        << EditorLog();

    // The Browser button opens its menu; the item chosen there is carried out.
    const auto chooseFromBrowserMenu = [&](const juce::String& item) {
        if (!driver.WaitForValue("manager.btnBrowserMenu", "enabled", "1", kStartLimitMs))
            return testing::AssertionFailure() << "the Browser button never took a click";
        Act({ "click", "manager.btnBrowserMenu" });
        if (!driver.Poll([&] { return driver.Ask({ "menu" }).values.contains(item); }, kStartLimitMs))
            return testing::AssertionFailure()
                   << "the Browser menu offers " << driver.Ask({ "menu" }).values.joinIntoString(", ");
        Act({ "choose", item });
        return testing::AssertionSuccess();
    };
    ASSERT_TRUE(chooseFromBrowserMenu("Open Folder..."));
    ASSERT_TRUE(
        editortest::PollFor([&] { return Announced("Browser: scan dialog waits for a folder"); }, kStartLimitMs))
        << "Open Folder... never opened the scan dialog\n"
        << EditorLog();

    // Choose Folder: the folder chooser starts in the last import folder, and its Open button takes that folder.
    ASSERT_TRUE(driver.WaitForValue("browserscan.btnBrowse", "enabled", "1", kStartLimitMs));
    Act({ "click", "browserscan.btnBrowse" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "buttons" }).values.contains("Open"); }, kStartLimitMs))
        << "Choose Folder opened no chooser: " << driver.Ask({ "windows" }).values.joinIntoString(", ");
    const auto offered = driver.Ask({ "message" }).values;
    EXPECT_TRUE(offered.contains(folder.getFullPathName())) << offered.joinIntoString(" | ");
    ActWhenReady({ "press", "Open" }, kStartLimitMs);
    ASSERT_TRUE(
        editortest::PollFor([&] { return Announced("Browser: Scan Complete. 4 User Cabs Found"); }, kStartLimitMs))
        << "the chosen folder's scan never completed\n"
        << EditorLog();

    // OK hands the records to the browser list.
    ASSERT_TRUE(driver.WaitForValue("browserscan.btnClose", "enabled", "1", kStartLimitMs));
    Act({ "click", "browserscan.btnClose" });
    ASSERT_TRUE(editortest::PollFor([&] { return Announced("Browser: list 1 shows 4 rows"); }, kStartLimitMs))
        << "OK never filled the browser\n"
        << EditorLog();

    // Shift+F3 hands the search typing to the browser's field, F3 takes it back to the window's.
    ASSERT_TRUE(driver.WaitForValue("manager.list", "enabled", "1", kStartLimitMs));
    Act({ "key", "manager.list", "shift + F3" });
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Browser: search typing in the browser"); }, kStartLimitMs))
        << EditorLog();
    Act({ "key", "manager.list", "F3" });
    EXPECT_TRUE(editortest::PollFor(
        [&] { return Announced("Browser: search typing in the window, clear button hidden"); }, kStartLimitMs))
        << EditorLog();

    // Browser > Show / Hide collapses the pane.
    ASSERT_TRUE(chooseFromBrowserMenu("Show / Hide"));
    EXPECT_TRUE(editortest::PollFor([&] { return Announced("Browser: pane hidden"); }, kStartLimitMs))
        << "Show / Hide left the pane open\n"
        << EditorLog();
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
