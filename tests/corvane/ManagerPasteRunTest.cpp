#include "DrivenEditor.h"
#include "DrivenManager.h"
#include <gtest/gtest.h>

using editortest::DrivenFocusRun;

// The player copies the selected preset with Ctrl+C, moves down one cell, pastes with Ctrl+V and SAVEs; the
// manager opened again lists the copied name in that cell, read from the emulated Kestrel. Then a Shift range
// chosen with the mouse is dragged onto other cells, which swaps the presets once SAVE writes them; Delete clears
// a cell, Ctrl+Z reverts it, and a cell cleared again and saved no longer holds its preset.
TEST_F(DrivenFocusRun, ManagerPastesAPresetAndSavesItToTheDevice)
{
    using namespace drivenmanager;
    const auto log = [this] { return EditorLog(); };
    const auto current = StartForManager({});
    if (current.isEmpty())
        return;
    ASSERT_TRUE(OpenManagePresets());
    ASSERT_TRUE(SelectsCurrent(driver, current, kStartLimitMs)) << log();
    const int source = current.getIntValue();
    const int target = source + 1;
    const auto sourceName = NameOf(driver, source);
    const auto targetName = NameOf(driver, target);
    ASSERT_NE(sourceName, targetName) << "the first two presets carry the same name";
    const auto listTakesInput = [&] { return driver.WaitForValue(kList, "enabled", "1", kStartLimitMs); };

    // Copy reads the preset from the device first: the list takes input again once it has. Down selects the cell
    // below, Ctrl+V pastes there and the cell shows the copied name, changed until SAVE.
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "key", kList, "ctrl + C" });
    ASSERT_TRUE(listTakesInput()) << "the copy never ended\n" << log();
    Act({ "key", kList, "cursor down" });
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(target), kStartLimitMs))
        << "Down did not select the cell below: " << driver.Get(kList, "selected");
    ASSERT_EQ(driver.Get(Cell(target), "numbercolour"), "") << "the cell shows a mark before the paste";
    Act({ "key", kList, "ctrl + V" });
    ASSERT_TRUE(driver.WaitForValue(Cell(target), "numbercolour", kPendingColour, kStartLimitMs))
        << "the pasted preset never showed as changed\n"
        << log();
    EXPECT_TRUE(ShowsName(driver, target, sourceName, kStartLimitMs));
    ASSERT_TRUE(SaveChanges(driver, { target }, kStartLimitMs)) << log();

    // Escape closes the manager; opened again, the cell below the current preset lists the copied name.
    ASSERT_TRUE(ReopenManagePresets());
    EXPECT_TRUE(ShowsName(driver, target, sourceName, kStartLimitMs)) << "the device did not keep the paste";

    // With the mouse: a click on the third cell of the column and Shift+click on the fifth select the three; a
    // drag of them onto the seventh swaps them with the seventh to ninth, which show as changed until SAVE.
    juce::StringArray names;
    for (int k = 0; k <= 8; ++k)
        names.add(NameOf(driver, source + k));
    ASSERT_NE(names[2], names[6]) << "the swapped presets carry the same name";
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "click", Cell(source + 2) });
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(source + 2), kStartLimitMs))
        << "a click did not select the third cell: " << driver.Get(kList, "selected");
    Act({ "click", Cell(source + 4), "shift" });
    const auto range = [&](int first, int last) {
        juce::StringArray rows;
        for (int k = first; k <= last; ++k)
            rows.add(juce::String(source + k));
        return rows.joinIntoString(",");
    };
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", range(2, 4), kStartLimitMs))
        << "Shift+click did not select the range: " << driver.Get(kList, "selected");
    Act({ "drag", Cell(source + 2), Cell(source + 6) });
    std::vector<int> swapped;
    for (int k = 2; k <= 8; ++k)
        if (k != 5)
            swapped.push_back(source + k);
    const auto swappedName = [&](int k) { return names[k <= 4 ? k + 4 : k - 4]; };
    for (const int index : swapped)
    {
        ASSERT_TRUE(driver.WaitForValue(Cell(index), "numbercolour", kPendingColour, kStartLimitMs))
            << Cell(index) << " never showed as changed after the drag\n"
            << log();
        EXPECT_TRUE(ShowsName(driver, index, swappedName(index - source), kStartLimitMs));
    }
    EXPECT_EQ(NameOf(driver, source + 5), names[5]) << "the drag changed the cell between the ranges";
    ASSERT_TRUE(SaveChanges(driver, swapped, kStartLimitMs)) << log();

    // Opened again, the device lists the three presets at the seventh to ninth cells and theirs at the third to
    // fifth.
    ASSERT_TRUE(ReopenManagePresets());
    for (const int index : swapped)
        EXPECT_TRUE(ShowsName(driver, index, swappedName(index - source), kStartLimitMs))
            << "the device did not keep the swap";

    // Delete clears the eighth cell and Ctrl+Z reverts it; cleared again and saved, the device no longer holds
    // the preset there.
    const int cleared = source + 7;
    const auto kept = NameOf(driver, cleared);
    ASSERT_EQ(kept, names[3]);
    ASSERT_TRUE(listTakesInput()) << log();
    Act({ "click", Cell(cleared) });
    ASSERT_TRUE(driver.WaitForValue(kList, "selected", juce::String(cleared), kStartLimitMs))
        << "a click did not select the eighth cell: " << driver.Get(kList, "selected");
    Act({ "key", kList, "delete" });
    ASSERT_TRUE(driver.WaitForValue(Cell(cleared), "numbercolour", kPendingColour, kStartLimitMs))
        << "Delete did not clear the cell\n"
        << log();
    EXPECT_TRUE(ShowsName(driver, cleared, kEmptyName, kStartLimitMs));
    Act({ "key", kList, "ctrl + Z" });
    ASSERT_TRUE(driver.WaitForValue(Cell(cleared), "numbercolour", "", kStartLimitMs))
        << "Ctrl+Z did not revert the cleared cell: " << driver.Get(Cell(cleared), "numbercolour");
    EXPECT_TRUE(ShowsName(driver, cleared, kept, kStartLimitMs));
    Act({ "key", kList, "delete" });
    ASSERT_TRUE(driver.WaitForValue(Cell(cleared), "numbercolour", kPendingColour, kStartLimitMs)) << log();
    ASSERT_TRUE(SaveChanges(driver, { cleared }, kStartLimitMs)) << log();
    ASSERT_TRUE(ReopenManagePresets());
    EXPECT_TRUE(ShowsName(driver, cleared, kEmptyName, kStartLimitMs)) << "the device still holds the cleared preset";

    EXPECT_EQ(QuitAndWait(), 0) << log();
}
