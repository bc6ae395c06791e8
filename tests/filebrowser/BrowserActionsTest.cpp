/*
 * Checks the operations behind the file browser: marking, removing and selecting entries,
 * remembering a sort, and building a bank file. The list operations are run on small lists whose
 * ids and names follow from their position, so expected results can be written as plain rows of
 * flags. The bank tests build an image from entries of several kinds and take it apart again to
 * see what each entry became. Entries that cannot go into a NAM bank are counted and left out, and
 * do not stop the rest.
 */
#include "filebrowser/BrowserActions.h"
#include "filebrowser/BrowserBank.h"
#include "nam/NamSysEx.h"
#include <gtest/gtest.h>

namespace browseractionstest
{
// Entries 1 to n named "e1" ..., with the given favourite marks.
filebrowser::BrowserEntries MakeEntries(const std::vector<bool>& favourites)
{
    filebrowser::BrowserEntries entries;
    for (size_t i = 0; i < favourites.size(); ++i)
    {
        auto entry = std::make_unique<BROWSER_DATA>();
        // Ids start at 1 while positions start at 0, so id 3 is the entry at index 2.
        entry->entryId = (juce::uint32) i + 1;
        entry->name = "e" + juce::String((int) i + 1);
        entry->favourite = favourites[i];
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<bool> Marks(const filebrowser::BrowserEntries& entries)
{
    std::vector<bool> marks;
    for (const auto& entry : entries)
        marks.push_back(entry->favourite);
    return marks;
}

LUM_NAM::NAM_MODEL NamedModel(const char* name)
{
    LUM_NAM::NAM_MODEL model {};
    // The model starts zeroed and one byte is held back from the copy, so the name stays
    // terminated even if it fills the field.
    std::strncpy(model.metadata.name, name, LUM_NAM::kNamTextSize - 1);
    model.valid = 1;
    return model;
}

// The data is stored as given, with no check on its length or content, which lets a test create a
// record that is too short.
std::unique_ptr<BROWSER_DATA> NamEntry(juce::uint32 kind, const juce::MemoryBlock& data)
{
    auto entry = std::make_unique<BROWSER_DATA>();
    entry->kind = kind;
    entry->data = data;
    return entry;
}
}

using namespace browseractionstest;

// Favourite changes act on the listed ids only; an id of no entry is passed over.
TEST(BrowserActions, FavouriteChangesActOnTheListedEntries)
{
    struct Case
    {
        filebrowser::FavouriteChange change;
        std::vector<juce::uint32> ids;
        std::vector<bool> expected;
    };
    const std::vector<bool> before { true, false, true, false };
    // Starting from on, off, on, off, a toggle of ids 1, 2 and 99 turns the first off and the
    // second on and finds nothing for 99. Marking an entry that is already marked, as id 3 in the
    // first row, leaves it marked.
    const Case cases[] = {
        { filebrowser::FavouriteChange::Mark, { 2, 3 }, { true, true, true, false } },
        { filebrowser::FavouriteChange::Unmark, { 1, 2 }, { false, false, true, false } },
        { filebrowser::FavouriteChange::Toggle, { 1, 2, 99 }, { false, true, true, false } },
        { filebrowser::FavouriteChange::Toggle, {}, before },
    };
    for (const auto& c : cases)
    {
        // The change works in place, so each row needs a new list with the original marks.
        auto entries = MakeEntries(before);
        filebrowser::ChangeFavourites(entries, c.ids, c.change);
        EXPECT_EQ(Marks(entries), c.expected) << "change " << (int) c.change;
    }
    auto entries = MakeEntries(before);
    filebrowser::ClearFavourites(entries);
    EXPECT_EQ(Marks(entries), std::vector<bool>(4, false));
}

TEST(BrowserActions, RemoveEntriesDeletesOnlyTheListedOnesAndKeepsOrder)
{
    auto entries = MakeEntries({ false, false, false, false, false });
    // The ids are out of order and 42 belongs to no entry. The result counts entries really
    // removed, which is 2 and not the 3 ids passed.
    EXPECT_EQ(filebrowser::RemoveEntries(entries, { 4, 2, 42 }), 2);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->name, "e1");
    EXPECT_EQ(entries[1]->name, "e3");
    EXPECT_EQ(entries[2]->name, "e5");
    EXPECT_EQ(filebrowser::RemoveEntries(entries, {}), 0);
}

// Inverse never selects a blank row and deselects a selected one; All and None treat every row alike.
TEST(BrowserActions, SelectionCommands)
{
    struct Case
    {
        int mode;
        std::vector<bool> expected;
    };
    const std::vector<bool> selected { true, false, true, false };
    const std::vector<bool> blank { false, false, true, true };
    // For the inverse, row by row: the first is selected and goes off, the second goes on, the
    // third is blank but selected and goes off, and the fourth is blank and stays off. An unknown
    // mode such as 7 returns the selection unchanged.
    const Case cases[] = {
        { filebrowser::BrowserSelectAll, { true, true, true, true } },
        { filebrowser::BrowserSelectNone, { false, false, false, false } },
        { filebrowser::BrowserSelectInverse, { false, true, false, false } },
        { 7, selected },
    };
    for (const auto& c : cases)
        EXPECT_EQ(filebrowser::SelectionAfter(selected, blank, c.mode), c.expected) << "mode " << c.mode;
}

// A sort's item stays ticked while the list holds the rows it held right after the sort.
TEST(BrowserActions, SortRecordTicksWhileTheRowCountHolds)
{
    filebrowser::BrowserSortRecord record;
    // A new record must not tick the "none" item, even when asked with a row count of 0.
    EXPECT_FALSE(record.Ticks(filebrowser::BrowserSortNone, 0)) << "no sort yet ticks nothing";
    record.Record(filebrowser::BrowserSortDate, 5);
    EXPECT_TRUE(record.Ticks(filebrowser::BrowserSortDate, 5));
    EXPECT_FALSE(record.Ticks(filebrowser::BrowserSortName, 5));
    // The count has to match exactly, so both a smaller and a larger list clear the tick.
    EXPECT_FALSE(record.Ticks(filebrowser::BrowserSortDate, 4)) << "a removal";
    EXPECT_FALSE(record.Ticks(filebrowser::BrowserSortDate, 6)) << "a scan added rows";
}

TEST(BrowserBank, MessagesAndFileNames)
{
    // One item and several items need different wording, in the verb as well as the noun.
    EXPECT_EQ(filebrowser::InvalidNamEntriesMessage(1),
              "1 item does not contain a valid NAM model and will not be saved.");
    EXPECT_EQ(filebrowser::InvalidNamEntriesMessage(2),
              "2 items do not contain a valid NAM model and will not be saved.");
    // The extension is recognised whatever its case and then left as typed. Any other extension is
    // kept and .syx is added after it, so bank.txt becomes bank.txt.syx.
    const std::pair<const char*, const char*> paths[] = {
        { "/tmp/bank", "/tmp/bank.syx" },
        { "/tmp/bank.SYX", "/tmp/bank.SYX" },
        { "/tmp/bank.syx", "/tmp/bank.syx" },
        { "/tmp/bank.txt", "/tmp/bank.txt.syx" },
    };
    for (const auto& [chosen, expected] : paths)
        EXPECT_EQ(filebrowser::BankFilePath(chosen), expected);
}

// Four NAM entries, the second a record shorter than a model: the other three go to slots 0, 1 and 2 of bank 0
// in order, for the model byte, whatever target their own file named.
TEST(BrowserBank, NamEntriesAreReaddressedToConsecutiveSlots)
{
    const auto first = NamedModel("First");
    const auto third = NamedModel("Third");
    const auto fourth = NamedModel("Fourth");
    juce::MemoryBlock fromSyx;
    // This message is deliberately packed for bank 127, slot 9 and model byte 16, none of which
    // may survive into the bank image.
    LUM_NAM::PackNamModelBlock(third, 127, 9, 16, fromSyx);

    // This vector owns the entries, and the plain pointers passed to the builder refer into it, so
    // it has to outlive the build.
    std::vector<std::unique_ptr<BROWSER_DATA>> owned;
    owned.push_back(NamEntry(BrowserKindNam, juce::MemoryBlock(&first, sizeof(first))));
    // One byte less than a full model makes this the entry that is counted as invalid.
    owned.push_back(NamEntry(BrowserKindNam, juce::MemoryBlock(&first, sizeof(first) - 1)));
    owned.push_back(NamEntry(BrowserKindNamSyx, fromSyx));
    owned.push_back(NamEntry(BrowserKindNam, juce::MemoryBlock(&fourth, sizeof(fourth))));
    std::vector<const BROWSER_DATA*> entries;
    for (const auto& entry : owned)
        entries.push_back(entry.get());

    const auto image = filebrowser::BuildBankImage(entries, true, 17);
    EXPECT_EQ(image.invalidNamEntries, 1);
    // The exact size is asserted first because the loop cuts the image at fixed offsets: slot 2
    // starts at twice the transfer size.
    ASSERT_EQ(image.bytes.getSize(), 3 * LUM_NAM::kNamTransferSize);
    const char* const names[] = { "First", "Third", "Fourth" };
    for (int slot = 0; slot < 3; ++slot)
    {
        const juce::MemoryBlock one(static_cast<const char*>(image.bytes.getData())
                                        + (size_t) slot * LUM_NAM::kNamTransferSize,
                                    LUM_NAM::kNamTransferSize);
        LUM_NAM::NAM_MODEL model {};
        // Both start at 99, a value that is not expected, so the checks below prove that parsing
        // filled them in.
        juce::uint8 bank = 99;
        juce::uint16 target = 99;
        ASSERT_TRUE(LUM_NAM::ParseNamModelSyx(one, model, bank, target)) << slot;
        EXPECT_EQ(bank, LUM_NAM::kNamSlotBank);
        // Slots are numbered by the valid entries alone. "Third" lands in slot 1 although it was
        // third in the list, because the short record before it uses up no slot.
        EXPECT_EQ(target, slot);
        EXPECT_STREQ(model.metadata.name, names[slot]);
        EXPECT_EQ(static_cast<const juce::uint8*>(one.getData())[4], 17) << "the model byte";
    }
}

// Preset and cab lists are joined as read; a non-NAM entry on the NAM list counts as invalid.
TEST(BrowserBank, OtherListsJoinTheirEntriesUnchanged)
{
    BROWSER_DATA a, b, empty, wrong;
    a.data = juce::MemoryBlock("\xF0\x01\xF7", 3);
    b.data = juce::MemoryBlock("\xF0\x02\x03\xF7", 4);
    wrong.kind = BrowserKindPresetSyx;
    wrong.data = a.data;
    // The middle entry has no data: it adds no bytes and, on a list that is not NAM, is not
    // counted as invalid either. The result is 3 + 4 = 7 bytes.
    const auto joined = filebrowser::BuildBankImage({ &a, &empty, &b }, false, 16);
    EXPECT_EQ(joined.bytes, juce::MemoryBlock("\xF0\x01\xF7\xF0\x02\x03\xF7", 7));
    EXPECT_EQ(joined.invalidNamEntries, 0);
    // This entry does have data, but its kind is wrong for a NAM bank, so the image stays empty
    // and the count becomes 1.
    const auto nam = filebrowser::BuildBankImage({ &wrong }, true, 16);
    EXPECT_TRUE(nam.bytes.isEmpty());
    EXPECT_EQ(nam.invalidNamEntries, 1);
}
