#include "DrivenEditor.h"
#include "DrivenManager.h"
#include <gtest/gtest.h>
#include <csignal>

using editortest::DrivenFocusRun;

// Manage Presets over the emulated Kestrel: Rename from a preset's right-click menu puts the keys in the name's
// field, so Ctrl+A selects the name (not every preset of the list) and the typed name replaces it; the rename is
// pending, and closing the window asks before it is dropped.
TEST_F(DrivenFocusRun, ManagerRenameFromTheMenuTakesTheKeysAtOnce)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(OpenManagePresets());

    ActWhenReady({ "click", "manager.list.cell.3" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue("manager.list", "selected", "3", kStartLimitMs))
        << "the click chose no preset: " << driver.Get("manager.list", "selected");
    ActWhenReady({ "click", "manager.list.cell.3", "right" }, kStartLimitMs);
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("Rename"); }, kStartLimitMs))
        << "the preset's menu did not offer Rename: " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "Rename" });
    ASSERT_TRUE(driver.WaitForValue("manager.list.cell.3.name", "focused", "1", kStartLimitMs))
        << "the name's field did not take the keys";

    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "Glassy Lead" });
    Act({ "key", "-", "return" });
    EXPECT_TRUE(driver.WaitFor(
        "manager.list.cell.3", "text", [](const juce::String& name) { return name.trim() == "Glassy Lead"; },
        kStartLimitMs))
        << "the typed name did not replace the old one: " << driver.Get("manager.list.cell.3", "text");
    EXPECT_EQ(driver.Get("manager.list", "selected"), "3") << "Ctrl+A reached the list";

    // The rename is pending until SAVE: closing the window asks first, and it goes once told to discard it.
    Act({ "key", "-", "escape" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "buttons" }).values.contains("OK"); }, kStartLimitMs))
        << "closing did not ask about the pending rename";
    EXPECT_TRUE(driver.Ask({ "message" }).values.joinIntoString(" ").contains("unsaved changes will be discarded"));
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue("manager.list", "showing", "0", kStartLimitMs)) << "the manager stayed open";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}

// Ctrl+S while a preset's new name is still being typed keeps the typed name and saves it: the question comes, OK
// writes the preset, and Manage Presets opened again lists the name the device now holds.
TEST_F(DrivenFocusRun, ManagerCtrlSWhileRenamingSavesTheTypedName)
{
    using namespace drivenmanager;
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(OpenManagePresets());
    ActWhenReady({ "click", Cell(3) }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", "3", kStartLimitMs));
    Act({ "key", kList, "F2" });
    ASSERT_TRUE(driver.WaitForValue(Cell(3) + ".name", "focused", "1", kStartLimitMs)) << "F2 opened no name editor";
    Act({ "key", "-", "ctrl + A" });
    Act({ "type", "-", "Glassy Lead" });
    Act({ "key", "-", "ctrl + S" });
    ASSERT_TRUE(driver.WaitForValue("modal.OK", "showing", "1", kStartLimitMs)) << "Ctrl+S asked nothing\n"
                                                                                << EditorLog();
    const auto message = driver.Ask({ "message" }).values.joinIntoString(" ");
    ASSERT_TRUE(message.contains("Are you sure you want to save the changes?"))
        << "Ctrl+S said: " << message << " / " << driver.Get(Cell(3), "text");
    ActWhenReady({ "press", "OK" }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(Cell(3), "numbercolour", kSavedColour, kStartLimitMs))
        << "the renamed preset never showed as saved\n"
        << EditorLog();
    ASSERT_TRUE(driver.WaitForValue(kList, "enabled", "1", kStartLimitMs)) << "the list stayed disabled";
    ASSERT_TRUE(ReopenManagePresets());
    EXPECT_TRUE(ShowsName(driver, 3, "Glassy Lead", kStartLimitMs)) << "the device did not keep the typed name";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
