#include "DrivenEditor.h"
#include "emulator/UserCabs.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// The running editor over the emulated Kestrel: the Cabinet block's page opens the cab picker from a slot's
// button with the slot's cab highlighted. A user cab clicked there goes to the slot, and the picker opened again
// highlights it; renamed on the unit, the cab shows its new name once the picker's Refresh has read the names
// again, the picker open over them; Manage closes the picker and opens the manager on the user cabs. The bank
// drop-down's menu closes when another window takes the X focus: the run has an X server of its own.
TEST_F(DrivenFocusRun, CabPickerOpensFromTheCabinetPageRefreshesAndManageOpensTheCabManager)
{
    juce::StringPairArray seed;
    seed.set("PROMPT_MANAGER_LOAD", "0");
    if (!StartDriven(seed))
        return;
    ASSERT_TRUE(WaitForStartUpDone()) << EditorLog();
    ASSERT_TRUE(WaitForFactoryAmp().isNotEmpty()) << "the device's preset never showed\n" << EditorLog();
    // Factory preset 0 holds the Cabinet block in row 2, column 4; slot 1's picker button is its control 65280,
    // its cab's bank parameter 0, and the list of its number (parameter 4) shows the cab's name.
    const auto cabinet = Device({ "cell", "2", "4" });
    ASSERT_TRUE(cabinet.isNotEmpty()) << "no block in row 2, column 4";
    const auto pickerButton = "param." + cabinet + ".65280";
    const auto slotName = "param." + cabinet + ".4";
    ActWhenReady({ "click", "grid.cell.r2c4" }, kStartLimitMs);
    ASSERT_TRUE(driver.WaitFor(
        slotName, "text", [](const juce::String& name) { return name.isNotEmpty(); }, kStartLimitMs))
        << "the Cabinet page never showed its slot's cab\n"
        << EditorLog();
    // The Cabinet page, once shown, reads the scratchpad cabs' names: the picker's controls go off when that read
    // begins and on when it ends, so a picker opened before it begins drops the bank drop-down's click (or the
    // drop-down's opening) in between. The page's controls are off too meanwhile: the picker opens after it.
    ASSERT_TRUE(WaitForDeviceIdle()) << "the device model never ended reading the cab names\n" << EditorLog();
    const auto cellOf = [](int index) { return "picker.list.cell." + juce::String(index); };
    // The index of the cell in view that shows name; -1 when none does.
    const auto cellNamed = [&](const juce::String& name) {
        for (const auto& id : driver.Ask({ "ids", "picker.list.cell." }).values)
            if (id.fromLastOccurrenceOf(".", false, false).containsOnly("0123456789") && driver.Get(id, "text") == name)
                return id.fromLastOccurrenceOf(".", false, false).getIntValue();
        return -1;
    };
    // Opens the picker from slot 1's button and waits until it highlights the cab the slot shows: the cab's cell,
    // -1 (a failure added) when that did not happen.
    const auto openPickerOnTheSlotsCab = [&]() -> int {
        const auto shown = driver.Get(slotName, "text");
        ActWhenReady({ "click", pickerButton }, kStartLimitMs);
        juce::String selected;
        if (!driver.WaitFor(
                "picker.list", "selected",
                [&](const juce::String& rows) {
                    return rows.isNotEmpty() && rows.containsOnly("0123456789")
                           && driver.Get(cellOf(rows.getIntValue()), "text") == shown;
                },
                kStartLimitMs, &selected))
        {
            ADD_FAILURE() << "the picker never highlighted the slot's cab " << shown << " (selected: " << selected
                          << ", " << driver.Get(cellOf(selected.getIntValue()), "text") << ")\n"
                          << EditorLog();
            return -1;
        }
        return selected.getIntValue();
    };
    ASSERT_GE(openPickerOnTheSlotsCab(), 0);
    const auto factoryBank = DeviceWhenKnown({ "param", cabinet, "0" });
    ASSERT_TRUE(factoryBank.isNotEmpty());

    // The bank drop-down shows the user cabs; a click on the second of them, "Ceramic Close Mic" (the emulated
    // Kestrel's cab U1.0014), gives the slot that cab and closes the picker. The picker takes no choice in the
    // moment after it opened: the click comes once it does, as a player's comes later.
    ASSERT_TRUE(driver.WaitForValue("picker.dropdownBank", "enabled", "1", kStartLimitMs));
    Act({ "click", "picker.dropdownBank" });
    ASSERT_TRUE(driver.Poll([&] { return driver.Ask({ "menu" }).values.contains("User 1"); }, kStartLimitMs))
        << "the bank menu offers " << driver.Ask({ "menu" }).values.joinIntoString(", ");
    Act({ "choose", "User 1" });
    const juce::String chosen = "Ceramic Close Mic";
    int chosenCell = -1;
    ASSERT_TRUE(driver.Poll([&] { return (chosenCell = cellNamed(chosen)) >= 0; }, kStartLimitMs))
        << "the user bank never listed " << chosen;
    ActWhenReady({ "click", cellOf(chosenCell) }, kStartLimitMs);
    EXPECT_TRUE(driver.WaitForValue(slotName, "text", chosen, kStartLimitMs))
        << "the slot shows " << driver.Get(slotName, "text") << ", not the chosen " << chosen;
    EXPECT_TRUE(driver.Poll(
        [&] {
            return Device({ "param", cabinet, "0" }) != factoryBank;
        },
        kStartLimitMs))
        << "the device's slot kept its factory bank";
    ASSERT_TRUE(driver.WaitForValue("picker.list", "showing", "0", kStartLimitMs)) << "the picker stayed open";

    // Opened again, the picker highlights the cab just chosen.
    const int highlighted = openPickerOnTheSlotsCab();
    ASSERT_GE(highlighted, 0);
    ASSERT_EQ(driver.Get(cellOf(highlighted), "text"), chosen) << "the reopened picker highlights another cab";

    // The cab, renamed on the unit, keeps its old name until Refresh reads the names again; the picker then shows
    // again over the new names with the cab still highlighted, and takes input.
    const juce::String renamed = "Renamed On The Unit";
    Act({ "device", "emulator", "cab-name", juce::String(emulator::kFirstUserCab + 1), renamed });
    ASSERT_TRUE(driver.WaitForValue("picker.btnRefresh", "enabled", "1", kStartLimitMs))
        << "Refresh never took a click";
    EXPECT_EQ(driver.Get(cellOf(highlighted), "text"), chosen) << "the list changed before the names were read";
    Act({ "click", "picker.btnRefresh" });
    EXPECT_TRUE(driver.WaitForValue(cellOf(highlighted), "text", renamed, kStartLimitMs))
        << "the refreshed picker shows " << driver.Get(cellOf(highlighted), "text") << " for the renamed cab\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("picker.list", "selected"), juce::String(highlighted))
        << "the slot's cab is no longer highlighted";
    EXPECT_EQ(driver.Get(slotName, "text"), renamed) << "the slot shows the cab's old name";
    EXPECT_TRUE(driver.WaitForValue("picker.btnManage", "enabled", "1", kStartLimitMs))
        << "the picker's controls were never enabled again";

    // Manage closes the picker and opens the manager on the user cab tab.
    Act({ "click", "picker.btnManage" });
    EXPECT_TRUE(driver.WaitForValue("manager.tabCabs", "toggle", "1", kStartLimitMs))
        << "Manage never opened the cab manager\n"
        << EditorLog();
    EXPECT_EQ(driver.Get("manager.tabCabs", "showing"), "1");
    EXPECT_EQ(driver.Get("picker.list", "showing"), "0") << "the picker stayed open under the manager";
    EXPECT_EQ(QuitAndWait(), 0) << EditorLog();
}
