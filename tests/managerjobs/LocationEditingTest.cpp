/*
 * Exercises the edits made on a list of memory slots: paste, cut, drag, swap and alphabetize.
 * PlanPaste and CheckDrop decide beforehand whether an edit fits and answer with a message number,
 * 0 meaning no objection, while the editing functions change the list and return the indices they
 * touched. The tests fill a list with named slots whose single content byte records the original
 * index, so that a record can be followed after it moves. Names, content and flags are then
 * compared, because an edit has to carry the first two along and mark the slots it changed.
 */
#include "managerjobs/LocationEditing.h"
#include <gtest/gtest.h>

using namespace managerjobs;

namespace
{
// A list of named slots, each holding one byte of content named after its index.
void Fill(MemoryLocationList& list, const std::vector<juce::String>& names)
{
    // Resize also empties the slots, so the append below leaves exactly one byte in each.
    list.Resize(KIND_PRESETS, static_cast<int>(names.size()));
    for (int i = 0; i < list.GetCount(); ++i)
    {
        list.Get(i)->name = names[(size_t) i];
        const auto byte = static_cast<juce::uint8>(i);
        list.Get(i)->data.append(&byte, 1);
    }
}

std::vector<juce::String> Names(const MemoryLocationList& list)
{
    std::vector<juce::String> names;
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.Get(i)->name);
    return names;
}

// Returns the index the slot's record had when Fill ran, or -1 when the slot holds no data, as
// after a clear.
int ContentOf(const MemoryLocationList& list, int index)
{
    const auto& data = list.Get(index)->data;
    return data.isEmpty() ? -1 : static_cast<int>(static_cast<juce::uint8>(data[0]));
}
}

TEST(LocationEditing, PastePlansRefuseWhatDoesNotFit)
{
    struct Case
    {
        size_t clipboard;
        std::vector<int> selected;
        int message;
        std::vector<int> targets;
    };
    // Message 65 is a question and not a refusal, so that plan still carries its targets; the
    // refusals 63 and 64 leave them empty. In the first row 8 + 3 = 11 passes the end of ten
    // slots, while 7 + 3 = 10 just fits.
    const Case cases[] = {
        { 3, { 8 }, 63, {} }, // two slots before the end of a list of ten
        { 3, { 7 }, 0, { 7, 8, 9 } }, // exactly fits
        { 1, { 2, 4, 5, 9 }, 65, { 2, 4, 5, 9 } }, // one record onto several slots asks first
        { 2, { 2, 4 }, 64, {} }, // several onto several
        { 2, {}, 64, {} }, // nothing selected
        { 0, { 3 }, 64, {} }, // empty clipboard
    };
    for (const auto& c : cases)
    {
        juce::Array<int> selected;
        for (const int index : c.selected)
            selected.add(index);
        const auto plan = PlanPaste(c.clipboard, selected, 10);
        EXPECT_EQ(plan.message, c.message) << c.clipboard << " records onto " << c.selected.size();
        EXPECT_EQ(plan.targets, c.targets) << c.clipboard << " records onto " << c.selected.size();
    }
}

TEST(LocationEditing, CutFillsTheClipboardAndClearsTheSourcesThatPasteRestoresElsewhere)
{
    MemoryLocationList list;
    Fill(list, { "A", "B", "C", "D", "E", "F" });
    list.Get(1)->hasColour = true;
    list.Get(1)->colour = 0xFF102030;
    list.Get(1)->cabResolution = 1;
    std::vector<MemoryLocation> clipboard;
    // The third argument makes this a cut: the records go to the clipboard and the source slots
    // are cleared.
    EXPECT_EQ(FillClipboard(list, { 1, 2 }, true, clipboard), (std::vector<int> { 1, 2 }));
    ASSERT_EQ(clipboard.size(), 2u);
    EXPECT_EQ(clipboard[0].name, "B");
    EXPECT_EQ(clipboard[0].cabResolution, -1) << "determined again where it lands";
    EXPECT_EQ(list.Get(1)->flags, (juce::uint32) LOCATION_CLEARED);
    EXPECT_TRUE(list.Get(1)->name.isEmpty());

    EXPECT_EQ(Paste(list, clipboard, { 4, 5 }), (std::vector<int> { 4, 5 }));
    EXPECT_EQ(Names(list), (std::vector<juce::String> { "A", "", "", "D", "B", "C" }));
    // Slot 4 now holds the byte 1 that Fill gave to B, which shows that the data travelled with
    // the name.
    EXPECT_EQ(ContentOf(list, 4), 1);
    EXPECT_TRUE(list.Get(4)->hasColour);
    EXPECT_EQ(list.Get(4)->flags, (juce::uint32) LOCATION_CHANGED);

    // A cleared record pasted keeps only its cleared mark; a copy leaves the sources as they were.
    FillClipboard(list, { 1 }, false, clipboard);
    EXPECT_EQ(list.Get(1)->flags, (juce::uint32) LOCATION_CLEARED);
    // One clipboard record is written to both targets, the case for which PlanPaste asks first.
    Paste(list, clipboard, { 0, 3 });
    EXPECT_EQ(list.Get(0)->flags, (juce::uint32) LOCATION_CLEARED);
    EXPECT_EQ(list.Get(3)->flags, (juce::uint32) LOCATION_CLEARED);
    EXPECT_EQ(ContentOf(list, 3), -1);
}

TEST(LocationEditing, DropsAreRefusedWhenTheyPassTheEndOverlapASwapOrHitFixedCells)
{
    struct Case
    {
        std::vector<int> sources;
        int destination;
        bool swap;
        int message;
    };
    // Dropping three cells on 8 needs slots 8 to 10 of a list of ten, hence 57. Swapping 3 to 5
    // with 4 to 6 shares slots 4 and 5, hence 58, but the same drop without a swap is allowed.
    const Case cases[] = {
        { { 0, 1, 2 }, 8, false, 57 }, { { 0, 1, 2 }, 7, false, 0 }, { { 3, 4, 5 }, 4, true, 58 },
        { { 3, 4, 5 }, 4, false, 0 },  { { 3, 4, 5 }, 6, true, 0 },  { { 0 }, 2, false, 59 },
    };
    for (const auto& c : cases)
    {
        juce::Array<int> sources;
        for (const int index : c.sources)
            sources.add(index);
        // The predicate calls cell 2 fixed. It is applied to the cells dropped onto: the sources
        // 0, 1, 2 may go to 7 although they include cell 2, whereas cell 0 onto 2 gives 59.
        EXPECT_EQ(CheckDrop(sources, c.destination, 10, c.swap, [](int index) { return index != 2; }), c.message)
            << "onto " << c.destination << (c.swap ? " swapping" : "");
    }
}

TEST(LocationEditing, MoveOntoAnOverlappingRunLeavesTheUncoveredSourceCleared)
{
    MemoryLocationList moved;
    Fill(moved, { "0", "1", "2", "3", "4", "5", "6", "7" });
    // The targets are 4, 5 and 6, so sources 4 and 5 are overwritten and only slot 3 is left to be
    // cleared. A copy made slot by slot in rising order would read slot 4 after it had been
    // overwritten.
    const auto changed = DragCopyOrMove(moved, { 3, 4, 5 }, 4, true);
    EXPECT_EQ(changed, (std::vector<int> { 3, 4, 5, 6 }));
    EXPECT_EQ(Names(moved), (std::vector<juce::String> { "0", "1", "2", "", "3", "4", "5", "7" }));
    EXPECT_EQ(moved.Get(3)->flags, (juce::uint32) LOCATION_CLEARED);
    for (const int index : { 4, 5, 6 })
    {
        EXPECT_EQ(moved.Get(index)->flags, (juce::uint32) LOCATION_CHANGED) << index;
        // Everything moved up by one, so slot 4 must hold byte 3, and so on.
        EXPECT_EQ(ContentOf(moved, index), index - 1) << index;
    }

    MemoryLocationList copied;
    Fill(copied, { "0", "1", "2", "3", "4", "5", "6", "7" });
    DragCopyOrMove(copied, { 3, 4, 5 }, 4, false);
    EXPECT_EQ(Names(copied), (std::vector<juce::String> { "0", "1", "2", "3", "3", "4", "5", "7" }));
    EXPECT_EQ(copied.Get(3)->flags, 0u);

    // Three records from slot 2 would need five slots of the four there are; the whole move is
    // dropped and the list stays as it was.
    MemoryLocationList tooFar;
    Fill(tooFar, { "0", "1", "2", "3" });
    EXPECT_TRUE(DragCopyOrMove(tooFar, { 0, 1, 2 }, 2, true).empty());
    EXPECT_EQ(Names(tooFar), (std::vector<juce::String> { "0", "1", "2", "3" }));
}

TEST(LocationEditing, SwapKeepsAClearedRecordClearedAndMarksTheOtherChanged)
{
    MemoryLocationList list;
    Fill(list, { "A", "B", "C", "D" });
    list.ClearLocation(0);
    // The result lists the pairs in turn, source then destination: 0 with 2, then 1 with 3. The
    // cleared mark follows the record from slot 0 to slot 2.
    EXPECT_EQ(Swap(list, { 0, 1 }, 2), (std::vector<int> { 0, 2, 1, 3 }));
    EXPECT_EQ(Names(list), (std::vector<juce::String> { "C", "D", "", "B" }));
    EXPECT_EQ(list.Get(2)->flags, (juce::uint32) LOCATION_CLEARED);
    EXPECT_EQ(list.Get(0)->flags, (juce::uint32) LOCATION_CHANGED);
    EXPECT_EQ(ContentOf(list, 3), 1);
}

TEST(LocationEditing, AlphabetizeSortsTheRunNaturallyWithTiesAfterTheirEqual)
{
    struct Case
    {
        std::vector<juce::String> names;
        std::vector<juce::String> sorted;
        std::vector<int> changed;
    };
    // Names that compare equal do not keep their order: "lead" lands directly after "Lead" and
    // ahead of the earlier "LEAD". In the third row b2 stays in the middle, so only slots 0 and 2
    // are reported.
    const Case cases[] = {
        { { "Lead", "amp", "<EMPTY>" }, { "amp", "Lead", "<EMPTY>" }, { 0, 1 } },
        { { "Lead", "LEAD", "lead" }, { "Lead", "lead", "LEAD" }, { 1, 2 } },
        { { "b10", "b2", "B1" }, { "B1", "b2", "b10" }, { 0, 2 } },
        { { "Alpha", "Beta" }, { "Alpha", "Beta" }, {} },
    };
    for (const auto& c : cases)
    {
        MemoryLocationList list;
        Fill(list, c.names);
        juce::Array<int> run;
        for (int i = 0; i < list.GetCount(); ++i)
            run.add(i);
        EXPECT_EQ(Alphabetize(list, run), c.changed) << c.names[0];
        EXPECT_EQ(Names(list), c.sorted) << c.names[0];
        for (const int index : c.changed)
            EXPECT_EQ(list.Get(index)->flags, (juce::uint32)(LOCATION_CHANGED | LOCATION_NAME_CHANGED));
    }

    // Only the run from the first source moves; a cleared slot ranks with the placeholders.
    MemoryLocationList list;
    Fill(list, { "Zed", "Lead", "amp", "Bass" });
    list.ClearLocation(1);
    // Zed stays in slot 0 because the run starts at 1, even though it would sort after amp and
    // Bass.
    Alphabetize(list, { 1, 2, 3 });
    EXPECT_EQ(Names(list), (std::vector<juce::String> { "Zed", "amp", "Bass", "" }));
    // Sorting adds the changed marks to the cleared one, unlike a paste or swap, which leaves a
    // cleared record with that mark alone.
    EXPECT_EQ(list.Get(3)->flags, (juce::uint32)(LOCATION_CLEARED | LOCATION_CHANGED | LOCATION_NAME_CHANGED));
}
