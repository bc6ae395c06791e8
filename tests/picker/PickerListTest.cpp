/*
 * Exercises the functions that turn the picker's items into what its list, status line and export
 * hold, with no window open. A test builds its items in TestItems, which owns them, and hands
 * BuildList the pointers, a range of positions whose end is exclusive, and a ListQuery. The
 * BuiltList that comes back holds copies, which Ids and Names flatten so that one comparison
 * covers both the choice of items and their order. Most tests run a table of cases through a loop,
 * and the text after an expectation tells which row failed.
 */
#include "PickerTestItems.h"
#include "picker/PickerColorStore.h"
#include "picker/PickerItemLook.h"
#include "picker/PickerListBuilder.h"
#include "picker/PickerListExport.h"
#include "picker/PickerStatus.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace picker;

namespace
{
// The names count from 1, but a bank's id in these tests is its position in the array, from 0: id
// 2 is "Bank 3".
juce::Array<PICKER_BANK> Banks(const std::vector<int>& counts)
{
    juce::Array<PICKER_BANK> banks;
    int i = 0;
    for (auto count : counts)
        banks.add({ "Bank " + juce::String(++i), count });
    return banks;
}

std::vector<int> Ids(const BuiltList& list)
{
    std::vector<int> ids;
    for (const auto& item : list.items)
        ids.push_back(item->number);
    return ids;
}

juce::StringArray Names(const BuiltList& list)
{
    juce::StringArray names;
    for (const auto& item : list.items)
        names.add(item->name);
    return names;
}
}

TEST(PickerList, BankRanges)
{
    const auto banks = Banks({ 128, 128, 100 });
    struct Case
    {
        int bank, itemCount, start, end;
    };
    // A bank starts at the sum of the counts before it: bank 2 starts at 128 + 128 = 256 and ends
    // at 256 + 100 = 356. With 300 items the end is cut to 300.
    const Case cases[] = {
        { 0, 356, 0, 128 },
        { 2, 356, 256, 356 },
        { kPickerAllBanks, 356, 0, 356 },
        { 3, 356, 0, 0 }, // a stale bank id shows nothing
        { 2, 300, 256, 300 } // cut at the end of the items
    };
    for (const auto& c : cases)
    {
        const auto range = BankRange(banks, c.itemCount, c.bank);
        EXPECT_EQ(range.start, c.start) << "bank " << c.bank;
        EXPECT_EQ(range.end, c.end) << "bank " << c.bank;
    }
    // Without banks an id cannot be stale, so bank 7 gives the whole range instead of the empty
    // one that bank 3 gets above.
    EXPECT_EQ(BankRange({}, 40, 7).end, 40) << "no banks: every item";

    TestItems items(356, [](int i) { return "Preset " + juce::String(i); });
    // Here an item's id equals its position, so the ids show the range directly: 256 to 355 is 100
    // items, with the end 356 left out.
    const auto shown = Ids(BuildList(items.items, BankRange(banks, 356, 2), {}));
    ASSERT_EQ(shown.size(), 100u);
    EXPECT_EQ(shown.front(), 256);
    EXPECT_EQ(shown.back(), 355);
}

TEST(PickerList, TheBankDropDownOpensOnTheBankOfTheCurrentItem)
{
    TestItems items(10, [](int i) { return "Preset " + juce::String(i); });
    items.items.move(9, 0); // banks count over the items in their order, not over the numbers
    struct Case
    {
        std::vector<int> counts;
        int id, bank;
    };
    // After the move id 9 is at position 0 and the ids 0 to 8 sit one place later. Id 3 is at
    // position 4, the first of bank 1 (4 to 7), and id 8 at position 9, the last of bank 2 (8 to
    // 9). With two banks of 4 position 9 belongs to neither, and the answer falls back to 0.
    const Case cases[] = {
        { { 4, 4, 2 }, 9, 0 }, { { 4, 4, 2 }, 3, 1 },
        { { 4, 4, 2 }, 8, 2 }, { { 4, 4, 2 }, 42, 0 }, // an id the items lack
        { { 4, 4 }, 8, 0 }, // an item past the last bank
        { {}, 5, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BankHolding(Banks(c.counts), items.items, c.id), c.bank) << "id " << c.id;
}

TEST(PickerList, SearchByNameAndByNumber)
{
    TestItems items;
    items.Add(12, "012", "Clean Room");
    // This name contains 12 while its number does not, and the item above is the reverse, so a
    // search for "12" tells the two search modes apart.
    items.Add(40, "040", "BIG Lead 12");
    items.Add(41, "041", "Crunchy");
    struct Case
    {
        const char* text;
        bool numberAndName;
        std::vector<int> ids;
    };
    const Case cases[] = {
        { "", false, { 12, 40, 41 } }, { "lead", false, { 40 } }, // case ignored
        { "CR", false, { 41 } },       { "12", false, { 40 } }, // names only
        { "12", true, { 12, 40 } }, // number text 012 matches too
        { "zzz", true, {} },
    };
    for (const auto& c : cases)
    {
        ListQuery query;
        query.text = c.text;
        query.searchNumberAndName = c.numberAndName;
        EXPECT_EQ(Ids(BuildList(items.items, { 0, 3 }, query)), c.ids) << c.text << " " << c.numberAndName;
    }
}

TEST(PickerList, ColourFilterAndHighlightMode)
{
    TestItems items(4, [](int i) { return i < 2 ? "Lead " + juce::String(i) : "Clean " + juce::String(i); });
    // The red items are one "Lead" (1) and one "Clean" (2), so neither the text nor the colour
    // alone gives the result of both together.
    SetAssignedColour(*items.items[1], true, 0xFFFF0000, juce::Colour(0xFFE4E4E4));
    SetAssignedColour(*items.items[2], true, 0xFFFF0000, juce::Colour(0xFFE4E4E4));
    struct Case
    {
        const char* text;
        juce::uint32 colour;
        std::vector<int> ids;
    };
    // Text and colour must both match: "lead" with red leaves item 1. Colour 0 turns the colour
    // filter off, and an empty text turns the search off.
    const Case cases[] = {
        { "", 0xFFFF0000, { 1, 2 } },
        { "lead", 0xFFFF0000, { 1 } },
        { "lead", 0, { 0, 1 } },
        { "", 0xFF00FF00, {} },
    };
    for (const auto& c : cases)
    {
        ListQuery query;
        query.text = c.text;
        query.colourFilter = c.colour;
        EXPECT_EQ(Ids(BuildList(items.items, { 0, 4 }, query)), c.ids) << c.text << " " << c.colour;
    }

    ListQuery highlight;
    highlight.text = "lead";
    // In this mode the text marks the matching items with a name box and drops none; the cases
    // above leave the mode at its default, which drops what does not match.
    highlight.filterMode = 1;
    highlight.highlightColour = juce::Colour(0xFF00CCFF);
    const auto list = BuildList(items.items, { 0, 4 }, highlight);
    ASSERT_EQ(list.items.size(), 4u) << "mode 1 keeps every item";
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(list.items[i]->hasNameBox, i < 2) << i;
    EXPECT_EQ(list.items[0]->nameBoxColour, juce::Colour(0xFF00CCFF));
    EXPECT_FALSE(items.items[0]->hasNameBox) << "only the copy is marked";
    highlight.filterMode = 2;
    EXPECT_TRUE(BuildList(items.items, { 0, 4 }, highlight).items.empty()) << "an unknown mode shows nothing";
}

TEST(PickerList, CallerFilterAndStableSort)
{
    // Even ids are "Amp" and odd ones "Pedal". Sorting by name gives 0, 2, 4 and then 1, 3, 5,
    // from which the filter takes 5.
    TestItems items(6, [](int i) { return i % 2 == 0 ? juce::String("Amp") : juce::String("Pedal"); });
    PICKER_SORT_FILTER config;
    config.sortNames = { "Number", "Name" };
    config.sortIndex = 1;
    config.filterNames = { "All", "Not 5" };
    config.filterIndex = 1;
    config.compare = [](const SLC_ITEM& a, const SLC_ITEM& b, int) { return a.name.compare(b.name); };
    config.filter = [](const SLC_ITEM& item, int index) { return index == 0 || item.number != 5; };
    ListQuery query;
    // The query refers to config by pointer, so config must outlive the BuildList calls, and
    // clearing its names below reaches the second call without setting it again.
    query.sortFilter = &config;
    query.sortAlpha = true; // the caller's sort wins
    const auto list = BuildList(items.items, { 0, 6 }, query);
    EXPECT_EQ(Ids(list), (std::vector<int> { 0, 2, 4, 1, 3 })) << "equal names keep their order";
    EXPECT_TRUE(list.sorted);

    config.sortNames.clear();
    config.filterNames.clear();
    // The alphabetical sort would otherwise take over once the caller's sort no longer applies,
    // and the list would count as sorted.
    query.sortAlpha = false;
    const auto unsorted = BuildList(items.items, { 0, 6 }, query);
    EXPECT_EQ(unsorted.items.size(), 6u) << "functions without names do not apply";
    EXPECT_FALSE(unsorted.sorted);
}

TEST(PickerList, SortAlphaIsNaturalWithEmptyLast)
{
    // Letter case is mixed on purpose, and 2 must come before 10: comparing character by character
    // would put "lead 10" ahead of "Lead 2".
    const juce::StringArray names { "<EMPTY>", "lead 10", "", "Lead 2", "amp", "<EMPTY>", "Bass" };
    TestItems items(names.size(), [&](int i) { return names[i]; });
    ListQuery query;
    query.sortAlpha = true;
    const auto sorted = Names(BuildList(items.items, { 0, names.size() }, query));
    ASSERT_EQ(sorted.size(), 7);
    EXPECT_EQ(sorted.joinIntoString("|", 0, 4), "amp|Bass|Lead 2|lead 10");
    // The last three places hold the two "<EMPTY>" names and the blank one; their order among
    // themselves is left open.
    for (int i = 4; i < 7; ++i)
        EXPECT_TRUE(sorted[i].isEmpty() || sorted[i] == "<EMPTY>") << sorted[i];

    SLC_ITEM a, b;
    a.name = "x";
    // A null item compares as equal instead of being read. The item without a name goes last, and
    // swapping the arguments flips the sign.
    EXPECT_EQ(ComparePickerItemNames(&a, nullptr), 0);
    EXPECT_LT(ComparePickerItemNames(&a, &b), 0);
    EXPECT_GT(ComparePickerItemNames(&b, &a), 0);
}

TEST(PickerList, FootControllerStripesAndRows)
{
    TestItems items(23, [](int i) { return "P" + juce::String(i); });
    auto list = BuildList(items.items, { 0, 23 }, {});
    // Stripes alternate by banks of five: positions 0 to 4 get a background, 5 to 9 none, 10 to 14
    // one again. The 23 items end inside a stripe, so a partial bank is covered too.
    StripeBanks(list, 5, juce::Colour(0xFFD3D3D3));
    for (int p = 0; p < 23; ++p)
        EXPECT_EQ(list.items[(size_t) p]->hasBackground, p % 10 < 5) << p;
    EXPECT_EQ(list.items[0]->backgroundColour, juce::Colour(0xFFD3D3D3));

    struct Case
    {
        int height, cellHeight, bank, rows;
    };
    // 671 / 26 gives 25 whole rows, cut to a multiple of the bank size: 25 for 5, 24 for 4. Three
    // rows are fewer than one bank of 5 and stay 3. The result is at least 1, also for a cell
    // height of 0, which must not reach the division.
    const Case cases[] = {
        { 671, 26, 5, 25 }, { 671, 26, 4, 24 }, { 100, 26, 5, 3 }, { 10, 26, 5, 1 }, { 671, 0, 5, 1 }
    };
    for (const auto& c : cases)
        EXPECT_EQ(BankRowsPerColumn(c.height, c.cellHeight, c.bank), c.rows) << c.height << "/" << c.bank;
}

TEST(PickerList, QuickJumpLabels)
{
    struct Case
    {
        int filled;
        bool fromZero;
        std::vector<int> targets;
        juce::StringArray labels;
    };
    // Longer lists spread the five jumps up to 1023 instead of 511. The targets are positions from
    // 0 and do not depend on the label base: position 511 reads "512" when counting from one.
    // Labels are padded to three digits.
    const Case cases[] = {
        { 600, true, { 0, 128, 256, 384, 511 }, { "000", "128", "256", "384", "511" } },
        { 600, false, { 0, 128, 256, 384, 511 }, { "001", "129", "257", "385", "512" } },
        { 1024, true, { 0, 255, 511, 767, 1023 }, { "000", "255", "511", "767", "1023" } },
        { 4400, false, { 0, 255, 511, 767, 1023 }, { "001", "256", "512", "768", "1024" } },
    };
    for (const auto& c : cases)
    {
        const auto jumps = QuickJumpsFor(c.filled, c.fromZero);
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(jumps.targets[i], c.targets[(size_t) i]) << c.filled << " " << i;
            EXPECT_EQ(jumps.labels[i], c.labels[i]) << c.filled << " " << i;
        }
    }
}

TEST(PickerList, BlockStartKeepsTheBlockInsideTheFilledCells)
{
    struct Case
    {
        int filled, pressed, count, start;
    };
    // The start is the pressed cell, moved back so that the block fits: 10 - 3 = 7 for a press on
    // 8. It does not go below 0, which covers no press (-1), a block longer than the list (2 - 3)
    // and an empty list.
    const Case cases[] = { { 10, 8, 3, 7 }, { 10, 2, 3, 2 }, { 10, -1, 3, 0 }, { 2, 1, 3, 0 }, { 0, 0, 3, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(BlockStart(c.filled, c.pressed, c.count), c.start) << c.filled << "/" << c.pressed;
}

TEST(PickerList, StatusLineTexts)
{
    SLC_ITEM a, b, current;
    a.numberText = "001";
    a.name = "Lead";
    a.showBadge = true;
    a.badgeDescription = "Velvet";
    b.name = "Clean";
    current.numberText = "007";
    current.name = "Current";

    // The selected item wins over the current one; its badge description fills the third field.
    auto one = SelectionStatus({ &a }, false, &current, "Nothing selected");
    EXPECT_FALSE(one.isMessage);
    EXPECT_EQ(one.number + "|" + one.name + "|" + one.description, "001|Lead|Velvet");
    EXPECT_EQ(SelectionStatus({ &a, &b }, true, nullptr, "x").message, "2 items selected");
    // With nothing selected the flag decides: true gives the message although a current item
    // exists, false shows the current item, and the message returns when that is null.
    EXPECT_EQ(SelectionStatus({}, true, &current, "Nothing selected").message, "Nothing selected");
    EXPECT_EQ(SelectionStatus({}, false, &current, "Nothing selected").name, "Current");
    EXPECT_EQ(SelectionStatus({}, false, nullptr, "Nothing selected").message, "Nothing selected");
}

TEST(PickerList, ColourStoreLookupAndAssign)
{
    app::ColorAssignments store;
    AssignColour(store, 0, "Lead", 0xFFFF0000);
    // A slot named "EMPTY" takes no colour, so the lookup below still answers 0, the same as for a
    // name without an assignment.
    AssignColour(store, 11, "EMPTY", 0xFFFF0000);
    AssignColour(store, 11, "", 0xFFFF0000);
    EXPECT_EQ(LookupColour(store, 0, "Lead"), 0xFFFF0000u);
    EXPECT_EQ(LookupColour(store, 11, "EMPTY"), 0u);
    EXPECT_EQ(LookupColour(store, 60, "Lead"), 0u) << "kinds are separate";
    AssignColour(store, 0, "Lead", 0xFF00FF00);
    EXPECT_EQ(LookupColour(store, 0, "Lead"), 0xFF00FF00u) << "a name moves between colours";
    // Assigning colour 0 removes the entry.
    AssignColour(store, 0, "Lead", 0);
    EXPECT_EQ(LookupColour(store, 0, "Lead"), 0u);
}

TEST(PickerList, ExportWritesEveryItemAndKeepsTheOldFileOnFailure)
{
    TestItems items;
    items.Add(0, "001", "Clean, bright");
    items.Add(1, "002", "Lead");
    // The comma inside the name is written as it is, without quotes, so the first comma of a line
    // is the one that ends the number.
    EXPECT_EQ(ListExportText(items.items).toString(), "001,Clean, bright\n002,Lead\n");

    testsupport::TempFolder folder;
    const auto target = folder.get().getChildFile("list.txt");
    juce::String error;
    WriteListExport(target, items.items, error);
    EXPECT_TRUE(error.isEmpty()) << error;
    EXPECT_EQ(target.loadFileAsString(), "001,Clean, bright\n002,Lead\n");

    // A folder with the target's name makes the write fail. The error string is still empty from
    // the successful write, so text in it afterwards comes from this call.
    const auto folderTarget = folder.get().getChildFile("taken");
    ASSERT_TRUE(folderTarget.createDirectory().wasOk());
    WriteListExport(folderTarget, items.items, error);
    EXPECT_FALSE(error.isEmpty()) << "a failure is reported";
    EXPECT_TRUE(folderTarget.isDirectory()) << "and nothing is deleted";
}
