/*
 * Checks the texts, sort keys and paging arithmetic behind the lists as plain calls, with no
 * component, server or message loop involved. Several tests walk a table of inputs and expected
 * results, so a new case is usually a new row. PagingState is the helper with memory: Merge folds
 * each arriving page into it in page order, and ShouldAskNextPage reads that state to decide
 * whether another page is due.
 */
#include "t3kview/SearchTexts.h"
#include <gtest/gtest.h>
#include <climits>

namespace t3kview
{
TEST(SearchTexts, FormatThousandsGroupsDigits)
{
    // INT_MIN has no positive counterpart in int, so a formatter that negated the value first
    // would overflow on the last row.
    const struct
    {
        int value;
        const char* text;
    } cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 1000, "1,000" },
        { 1234567, "1,234,567" },
        { -1000, "-1,000" },
        { INT_MAX, "2,147,483,647" },
        { INT_MIN, "-2,147,483,648" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatThousands(c.value), c.text) << c.value;
}

TEST(SearchTexts, EmptyTextNamesGearAndQuery)
{
    // juce::String's plain char constructor expects ASCII, so the curly quotes go in as UTF-8
    // through CharPointer_UTF8.
    const juce::String open(juce::CharPointer_UTF8("\xe2\x80\x9c"));
    const juce::String close(juce::CharPointer_UTF8("\xe2\x80\x9d"));
    EXPECT_EQ(SearchEmptyText({}, {}), "No NAM captures.");
    EXPECT_EQ(SearchEmptyText("Pedal", {}), "No Pedal NAM captures. Choose All to see every gear type.");
    EXPECT_EQ(SearchEmptyText({}, "fuzz"), "No NAM captures for " + open + "fuzz" + close + ".");
    EXPECT_EQ(SearchEmptyText("Pedal", "fuzz"),
              "No Pedal NAM captures for " + open + "fuzz" + close + ". Choose All to see every gear type.");
}

TEST(SearchTexts, SummaryCountsWhatIsShown)
{
    const struct
    {
        int loaded, total;
        bool more;
        const char* query;
        const char* gear;
        const char* text;
        const char* suffix;
    } cases[] = {
        { 0, 26, true, "", "", "", "" },
        { 25, 26, true, "", "", "Showing 25 of 26 NAM captures", "" },
        { 26, 26, false, "", "", "26 NAM captures", "" },
        { 1, 1, false, "", "", "1 NAM capture", "" },
        { 25, 4321, true, "fuzz", "Pedal", "Showing 25 of 4,321 NAM captures for ", " in Pedal" },
    };
    // The query is kept apart from text and suffix, so a caller can shorten it without touching
    // the words around it.
    for (const auto& c : cases)
    {
        const auto summary = SearchSummaryOf(c.loaded, c.total, c.more, c.query, c.gear);
        EXPECT_EQ(summary.text, c.text) << c.loaded << " of " << c.total;
        EXPECT_EQ(summary.suffix, c.suffix) << c.loaded << " of " << c.total;
        EXPECT_EQ(summary.query, c.loaded > 0 ? c.query : "");
    }
}

TEST(SearchTexts, SortKeysAndNamGears)
{
    EXPECT_EQ(SortKey(0), "best-match");
    EXPECT_EQ(SortKey(4), "downloads-all-time");
    EXPECT_EQ(SortText(4), "Most Downloads (All Time)");
    // 5 and -1 lie just outside the valid 0 to 4 and fall back to the first key.
    EXPECT_EQ(SortKey(5), "best-match");
    EXPECT_EQ(SortKey(-1), "best-match");
    EXPECT_EQ(NamGearKeys().joinIntoString("_"), "amp_amp-cab_pedal_outboard_experimental");
}

TEST(SearchTexts, PagingMergesAndAsksWithin300Pixels)
{
    PagingState paging;
    paging.Merge(1, 26, 25);
    EXPECT_EQ(paging.loaded, 25);
    EXPECT_EQ(paging.nextPage, 2);
    EXPECT_TRUE(paging.morePages);

    // 25 rows end at 56 x 25 + 56 = 1456.
    const struct
    {
        int visibleBottom;
        bool inFlight, loading, asks;
    } cases[] = {
        { 1155, false, false, false }, { 1156, false, false, true }, { 1456, false, false, true },
        { 1456, true, false, false },  { 1456, false, true, false },
    };
    // The limit is 1456 - 300 = 1156, so 1155 is one pixel short. A request in flight or a loading
    // list holds the next page back even at the very end.
    for (const auto& c : cases)
    {
        auto state = paging;
        state.inFlight = c.inFlight;
        EXPECT_EQ(ShouldAskNextPage(state, c.loading, 25, 0, c.visibleBottom), c.asks) << c.visibleBottom;
    }

    // Page 2 claims 999, yet the total stays 26; 25 + 1 loaded reaches it, so nothing more is
    // asked.
    paging.Merge(2, 999, 1);
    EXPECT_EQ(paging.total, 26) << "the total comes from page 1";
    EXPECT_FALSE(paging.morePages);
    EXPECT_FALSE(ShouldAskNextPage(paging, false, 26, 0, 100000));

    PagingState empty;
    empty.Merge(1, 40, 0);
    EXPECT_FALSE(empty.morePages) << "an empty page ends the list";
}

TEST(SearchTexts, YourTonesAndCreatorsTexts)
{
    const struct
    {
        int kind;
        const char* segment;
        const char* empty;
        const char* filtered;
    } kinds[] = {
        { 0, "favorited", "No favorite tones yet.", "No favorite tones match these filters." },
        { 1, "created", "No created tones yet.", "No created tones match these filters." },
        { 2, "downloaded", "No downloaded tones yet.", "No downloaded tones match these filters." },
        { 3, "favorited", "No favorite tones yet.", "No favorite tones match these filters." },
    };
    // Kind 3 is out of range and gets the texts of kind 0.
    for (const auto& k : kinds)
    {
        EXPECT_STREQ(YourTonesSegment(k.kind), k.segment) << k.kind;
        EXPECT_EQ(YourTonesEmptyText(k.kind, false), k.empty) << k.kind;
        EXPECT_EQ(YourTonesEmptyText(k.kind, true), k.filtered) << k.kind;
    }
    EXPECT_EQ(YourTonesSummary(0, 10, true, {}), "");
    EXPECT_EQ(YourTonesSummary(25, 1200, true, {}), "Showing 25 of 1,200 tones");
    EXPECT_EQ(YourTonesSummary(1, 1, false, "Pedal"), "1 tone in Pedal");
    EXPECT_EQ(CreatorSortKey(0), "tones");
    EXPECT_EQ(CreatorSortKey(3), "models");
    EXPECT_EQ(CreatorSortText(1), "Most downloads");
    EXPECT_EQ(CreatorSortKey(4), "tones");
}

TEST(SearchTexts, PagingLeavesOutTonesOfOtherFormatsFromTheTotal)
{
    PagingState paging;
    // The last argument is how many of the page's 25 tones were kept. Two were dropped, so the
    // total becomes 27 - 2 = 25; with 23 loaded, page 2 is still due.
    paging.Merge(1, 27, 25, 23);
    EXPECT_EQ(paging.total, 25);
    EXPECT_EQ(paging.loaded, 23);
    EXPECT_TRUE(paging.morePages);
    paging.Merge(2, 27, 2, 2);
    EXPECT_EQ(paging.total, 25) << "later pages keep the corrected total";
    EXPECT_FALSE(paging.morePages);

    PagingState none;
    none.Merge(1, 1, 1, 0);
    EXPECT_EQ(none.total, 0);
    EXPECT_FALSE(none.morePages);
    PagingState skipped;
    // Nothing was kept, but 25 tones did arrive, so the list goes on; a page that delivers nothing
    // at all ends it.
    skipped.Merge(1, 30, 25, 0);
    EXPECT_TRUE(skipped.morePages) << "a page of IRs alone goes on to the next";
}
}
