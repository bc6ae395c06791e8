/*
 * Tests the arithmetic and texts behind the exchange's result table: page counts, moving between
 * rows and pages, the counter, cell and detail texts, and device locations. The functions get
 * their state as arguments, so most checks are tables of inputs and expected values. Pages count
 * from 1, rows on a page from 0, and row -1 stands for no selection.
 */
#include "online/exchange/DetailTexts.h"
#include "online/exchange/DeviceLocations.h"
#include "online/exchange/Paging.h"
#include "online/exchange/ResultColumns.h"
#include "online/exchange/SearchReply.h"
#include "online/exchange/SearchRequest.h"
#include <gtest/gtest.h>
#include <limits>

using namespace online::exchange;

// The table has at least 15 rows however few results there are, and there is at least one page
// even for no results. A page size of 0 also gives one page rather than a division by zero.
TEST(ExchangePaging, RowsPagesAndTheReAnchoredSelection)
{
    EXPECT_EQ(TableRowCount(0), 15);
    EXPECT_EQ(TableRowCount(3), 15);
    EXPECT_EQ(TableRowCount(15), 15);
    EXPECT_EQ(TableRowCount(16), 16);
    const struct
    {
        int total;
        int pageSize;
        int pages;
    } counts[] = { { 0, 15, 1 }, { 15, 15, 1 }, { 16, 15, 2 }, { 31, 15, 3 }, { 500, kAllResults, 1 }, { 7, 0, 1 } };
    for (const auto& c : counts)
        EXPECT_EQ(PageCount(c.total, c.pageSize), c.pages) << c.total << " by " << c.pageSize;

    const struct
    {
        // The selected result keeps its position in the whole list: page 3, row 4 at 15 a page is
        // 2 * 15 + 4 = 34, which is page 1, row 34 at 50 a page. Without a selection the row stays
        // -1.
        int page, row, oldSize, newSize, newPage, newRow;
    } anchors[] = {
        { 3, 4, 15, 50, 1, 34 },           { 1, 34, 50, 15, 3, 4 },  { 2, 0, 15, kAllResults, 1, 15 },
        { 1, 40, kAllResults, 30, 2, 10 }, { 1, -1, 15, 30, 1, -1 },
    };
    for (const auto& a : anchors)
    {
        const auto moved = ReAnchor(a.page, a.row, a.oldSize, a.newSize);
        EXPECT_EQ(moved.page, a.newPage) << a.page << "/" << a.row;
        EXPECT_EQ(moved.row, a.newRow) << a.page << "/" << a.row;
    }
}

// A site that claims 2^40 pages of results: the total is held at the largest count, and the pages, the counter
// and the re-anchored selection of its last page are worked out without overflowing.
TEST(ExchangePaging, AHugeTotalIsClampedAndItsLastPageStillAddsUp)
{
    const juce::String text = "{\"totalResults\":" + juce::String((juce::int64) 15 << 40) + ",\"results\":[]}";
    const auto reply =
        ParseSearchReply(juce::MemoryBlock(text.toRawUTF8(), text.getNumBytesAsUTF8()), ItemKind::preset);
    ASSERT_EQ(reply.total, std::numeric_limits<int>::max());
    const struct
    {
        int pageSize;
        // 2147483647 / 15 is 143165576 pages with 7 results over, so one more page is needed.
        // Rounding up by first adding the page size to the total would overflow an int here.
        int pages;
    } counts[] = { { 15, 143165577 }, { 30, 71582789 }, { 200, 10737419 }, { kAllResults, 1 } };
    for (const auto& c : counts)
    {
        const int pages = PageCount(reply.total, c.pageSize);
        EXPECT_EQ(pages, c.pages) << c.pageSize;
        if (c.pageSize == kAllResults)
            continue;
        // For 15 a page, 143165576 * 15 = 2147483640 results come before the last page, which
        // leaves 7 and makes row 6 the last. For 200 a page it is row 46.
        const int lastRow = reply.total - (pages - 1) * c.pageSize - 1;
        EXPECT_EQ(CounterText(reply.total, pages, c.pageSize, lastRow, lastRow + 1),
                  juce::String(reply.total) + " of " + juce::String(reply.total));
        const auto moved = ReAnchor(pages, lastRow, c.pageSize, 15);
        EXPECT_EQ(moved.page, 143165577) << c.pageSize;
        EXPECT_EQ(StepForward(lastRow, lastRow, pages, pages).action, Step::Action::none);
    }
}

TEST(ExchangePaging, CounterLabel)
{
    const struct
    {
        // The number shown is (page - 1) * pageSize + row + 1: page 3, row 0 at 15 a page gives
        // 31. A row of -1, or one not below onPage, gives an empty text, but a total of 0 gives '0
        // of 0' whatever the row.
        int total, page, pageSize, row, onPage;
        const char* text;
    } cases[] = {
        { 0, 1, 15, 0, 0, "0 of 0" },    { 31, 1, 15, -1, 15, "" },       { 31, 3, 15, 1, 1, "" },
        { 31, 1, 15, 0, 15, "1 of 31" }, { 31, 3, 15, 0, 1, "31 of 31" }, { 31, 1, kAllResults, 30, 31, "31 of 31" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CounterText(c.total, c.page, c.pageSize, c.row, c.onPage), c.text) << c.total << "/" << c.row;
}

// PREV and NEXT over 31 results, 15 a page (3 pages: 15, 15, 1), and over one page of All.
TEST(ExchangePaging, PrevAndNextCrossPagesAndStopAtTheEnds)
{
    using A = Step::Action;
    const struct
    {
        const char* what;
        bool forward;
        int row, lastRow, page, pageCount;
        A action;
        int toRow, toPage;
    } cases[] = {
        { "NEXT within the page", true, 3, 14, 1, 3, A::selectRow, 4, 1 },
        { "NEXT without selection", true, -1, 14, 1, 3, A::selectRow, 0, 1 },
        { "NEXT off page 2", true, 14, 14, 2, 3, A::turnPage, 0, 3 },
        { "NEXT on the one row of page 3", true, 0, 0, 3, 3, A::none, -1, 1 },
        { "NEXT on the last row of All", true, 30, 30, 1, 1, A::none, -1, 1 },
        { "NEXT past the rows", true, 5, 3, 1, 3, A::none, -1, 1 },
        { "PREV within the page", false, 4, 14, 2, 3, A::selectRow, 3, 2 },
        { "PREV on page 1 row 0", false, 0, 14, 1, 3, A::none, -1, 1 },
        { "PREV off page 2", false, 0, 14, 2, 3, A::turnPage, 14, 1 },
        { "PREV without selection", false, -1, 14, 2, 3, A::none, -1, 1 },
    };
    for (const auto& c : cases)
    {
        // StepBack gets the page size of 15 and not the last row: the page before is a full one,
        // so turning back lands on row 14.
        const auto step = c.forward ? StepForward(c.row, c.lastRow, c.page, c.pageCount) : StepBack(c.row, c.page, 15);
        EXPECT_EQ(step.action, c.action) << c.what;
        // With Action::none there is nowhere to go, so the row and page are not compared.
        if (c.action != A::none)
        {
            EXPECT_EQ(step.row, c.toRow) << c.what;
            EXPECT_EQ(step.page, c.toPage) << c.what;
        }
    }
}

// Cells read the record by the column's field and type; the type is compared exactly.
TEST(ExchangeResultCells, CellTextsByTypeAndRowColours)
{
    TulvarChangeItem item;
    item.id = 42;
    item.name = "Crunch";
    item.velvet = true;
    item.downloads = 0;
    const struct
    {
        const char* identifier;
        const char* type;
        // A known type gives an unset or unknown field a default text: '0' for int, 'N' for bool,
        // empty for string. A type that is not recognised, such as 'Bool' or an empty one, gives
        // an empty cell.
        const char* text;
    } cases[] = {
        { "id", "int", "42" },       { "name", "string", "Crunch" },
        { "velvet", "bool", "Y" },   { "live", "bool", "N" },
        { "downloads", "int", "0" }, { "genre", "string", "" },
        { "velvet", "Bool", "" },    { "name", "", "" },
        { "missing", "int", "0" },   { "missing", "bool", "N" },
        { "missing", "string", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellText(item, c.identifier, c.type), c.text) << c.identifier << " as " << c.type;

    EXPECT_EQ(ColumnsOf(ItemKind::preset).size(), 14u);
    EXPECT_EQ(ColumnsOf(ItemKind::cab).size(), 11u);
    EXPECT_STREQ(ColumnsOf(ItemKind::cab)[3].identifier, "velvet");

    constexpr juce::uint32 even = 0xFFE9EAEA, odd = 0xFFDBDEE3, selected = 0xFFA2C2F4;
    // Rows are numbered from 0 but striped as if from 1, so row 0 gets the odd colour. Selection
    // overrides the stripe.
    EXPECT_EQ(RowColour(0, false, even, odd, selected), odd);
    EXPECT_EQ(RowColour(1, false, even, odd, selected), even);
    EXPECT_EQ(RowColour(1, true, even, odd, selected), selected);
}

TEST(ExchangeResultCells, DetailTextsFollowTheKind)
{
    TulvarChangeItem item;
    item.name = "Green";
    item.author = "Ann";
    item.artist = "Band";
    item.song = "Song";
    item.instrument = "Bass";
    item.cabtype = "4x12";
    item.live = true;
    item.description = "Warm";
    const auto preset = DetailTextsOf(item, ItemKind::preset);
    EXPECT_EQ(preset.name, "Green");
    EXPECT_EQ(preset.author, "Author: Ann");
    EXPECT_EQ(preset.lines[0], "Band/Artist/Player: Band");
    EXPECT_EQ(preset.lines[1], "Song: Song");
    EXPECT_EQ(preset.lines[2], "Instrument: Bass");
    EXPECT_EQ(preset.description, "Description: Warm");
    // The same three lines carry other fields for a cab: type, velvet and live in place of artist,
    // song and instrument. Velvet was not set on the item, hence its N.
    const auto cab = DetailTextsOf(item, ItemKind::cab);
    EXPECT_EQ(cab.lines[0], "Type: 4x12");
    EXPECT_EQ(cab.lines[1], "Velvet: N");
    EXPECT_EQ(cab.lines[2], "Tonematch of a live amp/cab: Y");
}

// The location picker's identifiers: 128 presets to a bank; cabs as bank * 1024 + slot.
TEST(ExchangeDeviceLocations, PickerIdentifiersNameTheLocation)
{
    const struct
    {
        // 511 is 3 * 128 + 127, so bank 3, slot 127; the negative index falls back to bank 0, slot
        // 0.
        int index, bank, slot;
    } presets[] = { { 0, 0, 0 }, { 127, 0, 127 }, { 128, 1, 0 }, { 511, 3, 127 }, { -1, 0, 0 } };
    for (const auto& c : presets)
    {
        const auto location = PresetLocationOf(c.index);
        EXPECT_EQ(location.bank, c.bank) << c.index;
        EXPECT_EQ(location.slot, c.slot) << c.index;
    }
    const struct
    {
        // 2051 is 2 * 1024 + 3. The largest slot, 1023, must not spill into the next bank.
        int identifier, bank, slot;
    } cabs[] = { { 2048, 2, 0 }, { 2051, 2, 3 }, { 3 * 1024 + 1023, 3, 1023 } };
    for (const auto& c : cabs)
    {
        const auto location = CabLocationOf(c.identifier);
        EXPECT_EQ(location.bank, c.bank) << c.identifier;
        EXPECT_EQ(location.slot, c.slot) << c.identifier;
    }
}
