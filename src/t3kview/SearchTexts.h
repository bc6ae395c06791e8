#pragma once
#include <juce_core/juce_core.h>

namespace t3kview
{
// Groups of three digits with ",": 1234567 gives "1,234,567", -1000 gives "-1,000".
juce::String FormatThousands(int value);

// The sort box's options: index 0 to 4; any other index reads as 0.
juce::String SortKey(int index);
juce::String SortText(int index);
constexpr int kSortOptionCount = 5;

// The gear keys a search for every gear sends: the rows that hold NAM captures, in table order.
juce::StringArray NamGearKeys();

// "No [Gear ]NAM captures[ for “query”].[ Choose All to see every gear type.]"
juce::String SearchEmptyText(const juce::String& gearLabel, const juce::String& query);

// The summary line above the results: its text before the quoted query, and the text after it.
struct SearchSummary
{
    juce::String text;
    juce::String query;
    juce::String suffix;

    // The whole line as the bar shows it.
    juce::String Line() const;
};
SearchSummary SearchSummaryOf(int loaded, int total, bool morePages, const juce::String& query,
                              const juce::String& gearLabel);

// A list asks for its next page when its end comes within 300 pixels of the visible bottom.
struct PagingState
{
    int nextPage = 1;
    int loaded = 0;
    int total = 0;
    bool morePages = false;
    bool inFlight = false;

    void Reset() { *this = PagingState(); }
    // Merges a successful page of n tones; the total is taken from page 1.
    void Merge(int pageNumber, int pageTotal, int n);
};
constexpr int kRowHeight = 56;
constexpr int kPageSize = 25;
bool ShouldAskNextPage(const PagingState& paging, bool listLoading, int rows, int listTop, int visibleBottom);
}
