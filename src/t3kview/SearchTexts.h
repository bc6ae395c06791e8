#pragma once
#include <juce_graphics/juce_graphics.h>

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

    // The whole line.
    juce::String Line() const;
    // The line as it fits in `width` pixels of `font`: the query cut inside its quotes and ended with "…" (the
    // quotes hold "…" alone when nothing of it fits); the whole line when it fits or has no query.
    juce::String Fitted(const juce::Font& font, int width) const;
};
SearchSummary SearchSummaryOf(int loaded, int total, bool morePages, const juce::String& query,
                              const juce::String& gearLabel);

// The your-tones lists: 0 favourites, 1 created, 2 downloaded; any other index reads as 0.
constexpr int kYourTonesKindCount = 3;
juce::String YourTonesChipText(int kind);
const char* YourTonesSegment(int kind);
// "No favorite tones yet." or, with a query or a gear, "No favorite tones match these filters."
juce::String YourTonesEmptyText(int kind, bool filtered);
// "[Showing n of ]total tone[s][ in Gear]"; empty while nothing is shown.
juce::String YourTonesSummary(int loaded, int total, bool morePages, const juce::String& gearLabel);

// The creators' sort chips: index 0 to 3; any other index reads as 0.
constexpr int kCreatorSortCount = 4;
juce::String CreatorSortText(int index);
juce::String CreatorSortKey(int index);

// A list asks for its next page when its end comes within 300 pixels of the visible bottom.
struct PagingState
{
    int nextPage = 1;
    int loaded = 0;
    int total = 0;
    bool morePages = false;
    bool inFlight = false;

    void Reset() { *this = PagingState(); }
    // Merges a successful page that brought `received` tones, of which `kept` are shown; the total is taken
    // from page 1 and loses the tones left out, so the list still ends.
    void Merge(int pageNumber, int pageTotal, int received, int kept);
    void Merge(int pageNumber, int pageTotal, int n) { Merge(pageNumber, pageTotal, n, n); }
};
constexpr int kRowHeight = 56;
constexpr int kPageSize = 25;
bool ShouldAskNextPage(const PagingState& paging, bool listLoading, int rows, int listTop, int visibleBottom);
}
