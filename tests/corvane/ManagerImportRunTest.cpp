#include "DrivenEditor.h"
#include "DrivenManager.h"
#include "PresetFileFixture.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

namespace managerimportrun
{
const juce::String kImportedName { "Imported Tone" };
}

// The player imports a preset file into the manager's second cell with Ctrl+I, typing its name into the chooser
// that opens in the last import folder, and SAVEs; the manager opened again, read from the emulated Kestrel, lists
// the imported preset in that cell instead of the name it had. The keys go to the chooser's name box, which loses
// them when another window takes the X focus: the run has an X server of its own.
TEST_F(DrivenFocusRun, ManagerImportsAPresetFileAndSavesItToTheDevice)
{
    using namespace drivenmanager;
    using namespace managerimportrun;
    const auto folder = ConfigHome().getSiblingFile("importpresets");
    ASSERT_TRUE(folder.createDirectory());
    ASSERT_TRUE(editortest::WritePresetFile(folder.getChildFile("mine.syx"), kImportedName.toRawUTF8()));
    juce::StringPairArray seed;
    seed.set("MRU_DIR_IMPORT", folder.getFullPathName());
    const auto log = [this] { return EditorLog(); };
    const auto current = StartForManager(seed);
    if (current.isEmpty())
        return;
    ASSERT_TRUE(OpenManagePresets());
    ASSERT_TRUE(SelectsCurrent(driver, current, kStartLimitMs)) << log();
    const auto listTakesInput = [&] { return driver.WaitForValue(kList, "enabled", "1", kStartLimitMs); };

    // Down selects the cell below the current preset.
    const int target = current.getIntValue() + 1;
    const auto listedName = NameOf(driver, target);
    ASSERT_NE(listedName, kImportedName);
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "key", kList, "cursor down" });
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(target), kStartLimitMs))
        << "Down did not select the cell below: " << driver.Get(kList, "selected");

    // Ctrl+I opens the chooser in the import folder; the file name typed into its name box and Return choose it.
    // The cell shows the imported preset, changed until SAVE.
    Act({ "key", kList, "ctrl + I" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "buttons" }).values.contains("Open"); }, kStartLimitMs))
        << "Ctrl+I never opened the chooser; windows: " << driver.Ask({ "windows" }).values.joinIntoString(", ") << "\n"
        << log();
    const auto offered = driver.Ask({ "message" }).values;
    EXPECT_TRUE(offered.contains(folder.getFullPathName()))
        << "the chooser opened elsewhere: " << offered.joinIntoString(" | ");
    ActWhenReady({ "fill", "mine.syx" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "message" }).values.contains("mine.syx"); }, kStartLimitMs))
        << "the name box did not take the typed name: " << driver.Ask({ "message" }).values.joinIntoString(" | ");
    // Return in the name box chooses the file once the chooser's Open button, which it stands for, takes it. The
    // box is given the focus with the key: the chooser window, once the display's focus reaches it, takes the keys
    // itself, and a Return it gets chooses nothing.
    ActWhenReady({ "key", "modal.field", "return", "button:Open" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(Cell(target), "numbercolour", kPendingColour, kStartLimitMs))
        << "the imported preset never showed as changed\n"
        << log();
    EXPECT_TRUE(ShowsName(driver, target, kImportedName, kStartLimitMs));
    EXPECT_EQ(driver.Get(kList, "selected"), juce::String(target)) << "the import moved the selection";

    // SAVE asks first; OK answers it, and the cell shows as saved, no cell in view as changed.
    ASSERT_TRUE(SaveChanges(driver, { target }, kStartLimitMs)) << log();
    for (const auto& cell : driver.Ask({ "ids", juce::String(kList) + ".cell." }).values)
        EXPECT_TRUE(cell.endsWith(".name") || driver.Get(cell, "numbercolour") != kPendingColour)
            << cell << " still shows as changed";

    // Escape closes the manager; opened again, the cell lists the imported name the device now holds.
    ASSERT_TRUE(ReopenManagePresets());
    EXPECT_TRUE(ShowsName(driver, target, kImportedName, kStartLimitMs))
        << "the manager opened again does not list the imported preset";

    EXPECT_EQ(QuitAndWait(), 0) << log();
}
