/*
 * Builds the texts shown around the tone lists and does the arithmetic of paged loading. Small
 * tables pair each shown text with its key, and an index outside a table reads as row 0.
 * SearchSummaryOf keeps the query apart from the words around it, so that Fitted can shorten the
 * query alone. PagingState::Merge updates the counts after a page, and ShouldAskNextPage reads
 * them to decide whether another is due.
 */
#include "t3kview/SearchTexts.h"
#include "t3b/Look.h"

namespace t3kview
{
namespace
{
struct SortOption
{
    const char* text;
    const char* key;
};

// The row number is the index that SortKey and SortText take. A row too few would still compile
// and leave null pointers at the end.
constexpr SortOption kSortOptions[kSortOptionCount] = {
    { "Best Match", "best-match" },
    { "Newest", "newest" },
    { "Oldest", "oldest" },
    { "Trending", "trending" },
    { "Most Downloads (All Time)", "downloads-all-time" },
};

struct YourTonesKind
{
    const char* chip;
    const char* segment;
    const char* noun;
};

constexpr YourTonesKind kYourTonesKinds[kYourTonesKindCount] = {
    { "Favorites", "favorited", "favorite" },
    { "Created", "created", "created" },
    { "Downloaded", "downloaded", "downloaded" },
};

const YourTonesKind& YourTonesKindAt(int kind)
{
    return kYourTonesKinds[kind >= 0 && kind < kYourTonesKindCount ? kind : 0];
}

constexpr SortOption kCreatorSorts[kCreatorSortCount] = {
    { "Most tones", "tones" },
    { "Most downloads", "downloads" },
    { "Most favorites", "favorites" },
    { "Most models", "models" },
};

const SortOption& SortOptionAt(int index)
{
    return kSortOptions[index >= 0 && index < kSortOptionCount ? index : 0];
}

juce::String Quoted(const juce::String& text)
{
    // The quote marks go through CharPointer_UTF8, because juce::String takes a plain char literal
    // as ASCII.
    return juce::String(juce::CharPointer_UTF8("\xe2\x80\x9c")) + text
           + juce::String(juce::CharPointer_UTF8("\xe2\x80\x9d"));
}
}

juce::String FormatThousands(int value)
{
    // Through 64 bits, so the smallest int has a magnitude to print.
    const juce::int64 wide = value;
    auto digits = juce::String(wide < 0 ? -wide : wide);
    juce::String grouped;
    const int length = digits.length();
    for (int i = 0; i < length; ++i)
    {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: in 1234567 at i = 1 (six left) and i = 4 (three left). The sign is added last, so
        // it isn't counted.
        if (i > 0 && (length - i) % 3 == 0)
            grouped << ",";
        grouped << digits[i];
    }
    return wide < 0 ? "-" + grouped : grouped;
}

juce::String SortKey(int index)
{
    return SortOptionAt(index).key;
}

juce::String SortText(int index)
{
    return SortOptionAt(index).text;
}

juce::String YourTonesChipText(int kind)
{
    return YourTonesKindAt(kind).chip;
}

const char* YourTonesSegment(int kind)
{
    return YourTonesKindAt(kind).segment;
}

juce::String YourTonesEmptyText(int kind, bool filtered)
{
    return juce::String("No ") + YourTonesKindAt(kind).noun
           + (filtered ? " tones match these filters." : " tones yet.");
}

juce::String YourTonesSummary(int loaded, int total, bool morePages, const juce::String& gearLabel)
{
    if (loaded < 1)
        return {};
    juce::String text;
    if (morePages)
        text << "Showing " << FormatThousands(loaded) << " of ";
    text << FormatThousands(total) << (total == 1 ? " tone" : " tones");
    if (gearLabel.isNotEmpty())
        text << " in " << gearLabel;
    return text;
}

juce::String CreatorSortText(int index)
{
    return kCreatorSorts[index >= 0 && index < kCreatorSortCount ? index : 0].text;
}

juce::String CreatorSortKey(int index)
{
    return kCreatorSorts[index >= 0 && index < kCreatorSortCount ? index : 0].key;
}

juce::StringArray NamGearKeys()
{
    return { "amp", "amp-cab", "pedal", "outboard", "experimental" };
}

juce::String SearchEmptyText(const juce::String& gearLabel, const juce::String& query)
{
    juce::String text = "No ";
    if (gearLabel.isNotEmpty())
        text << gearLabel << " ";
    text << "NAM captures";
    if (query.isNotEmpty())
        text << " for " << Quoted(query);
    text << ".";
    if (gearLabel.isNotEmpty())
        text << " Choose All to see every gear type.";
    return text;
}

juce::String SearchSummary::Line() const
{
    return query.isEmpty() ? text + suffix : text + Quoted(query) + suffix;
}

juce::String SearchSummary::Fitted(const juce::Font& font, int width) const
{
    const auto fits = [&](const juce::String& line) { return t3b::TextWidth(font, line) <= width; };
    const auto whole = Line();
    if (query.isEmpty() || fits(whole))
        return whole;
    const auto cut = [&](int length) {
        return text
               + Quoted(query.substring(0, length).trimEnd() + juce::String(juce::CharPointer_UTF8("\xe2\x80\xa6")))
               + suffix;
    };
    // Finds the longest cut that fits by halving. The middle is rounded up so that each step
    // shrinks the range: with lo = 3 and hi = 4, rounding down would try 3 again and loop for
    // ever. A cut of 0 is returned unmeasured, so it may still be wider than the width.
    int lo = 0, hi = query.length();
    while (lo < hi)
    {
        const int mid = (lo + hi + 1) / 2;
        if (fits(cut(mid)))
            lo = mid;
        else
            hi = mid - 1;
    }
    return cut(lo);
}

SearchSummary SearchSummaryOf(int loaded, int total, bool morePages, const juce::String& query,
                              const juce::String& gearLabel)
{
    if (loaded < 1)
        return {};
    SearchSummary summary;
    if (morePages)
        summary.text << "Showing " << FormatThousands(loaded) << " of ";
    summary.text << FormatThousands(total) << (total == 1 ? " NAM capture" : " NAM captures");
    if (query.isNotEmpty())
    {
        summary.text << " for ";
        summary.query = query;
    }
    if (gearLabel.isNotEmpty())
        summary.suffix = " in " + gearLabel;
    return summary;
}

void PagingState::Merge(int pageNumber, int pageTotal, int received, int kept)
{
    if (pageNumber == 1)
        total = pageTotal;
    // Tones received but not kept leave the total: page 1 with a total of 60, 25 received and 20
    // kept gives 55. Later pages ignore pageTotal, which would bring the dropped tones back.
    total = juce::jmax(0, total - received + kept);
    loaded += kept;
    ++nextPage;
    // An empty page ends the list even when the total still promises more.
    morePages = received != 0 && loaded < total;
}

bool ShouldAskNextPage(const PagingState& paging, bool listLoading, int rows, int listTop, int visibleBottom)
{
    // One row height is added to the rows: 25 rows at listTop 0 give 1456, so the next page is due
    // once visibleBottom reaches 1156. A list that ends above visibleBottom gives a negative
    // distance and asks at once.
    return paging.morePages && !paging.inFlight && !listLoading
           && kRowHeight * rows + listTop + kRowHeight - visibleBottom <= 300;
}
}
