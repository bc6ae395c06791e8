#pragma once
#include "t3k/AsyncScope.h"
#include "t3k/Client.h"
#include "t3kview/SearchTexts.h"
#include <functional>

namespace t3kview
{
class SearchBar;
class ToneList;

// The Search tab's results: the NAM tones that match the bar's query, sort, filters and gear, page by page as
// the list scrolls, with the summary beside them. A reply still under way is dropped when a new search starts
// or the results are reset.
class ToneSearch
{
public:
    struct Hooks
    {
        // The results page shows from its top; called as a search starts.
        std::function<void()> showResults;
        // A page has joined the results, which may want the next one.
        std::function<void()> onPageAdded;
    };

    ToneSearch(t3k::Client& client, SearchBar& bar, ToneList& results, Hooks hooks);

    // Takes the bar's query anew and loads its first page.
    void Start();
    // The next page, unless one is under way.
    void RequestNextPage();
    // Asks the next page when the list's foot shows above visibleBottom.
    void LoadMoreIfNeeded(int visibleBottom);
    // Whether a search has run since the last reset.
    bool HasRun() const { return m_run; }
    const PagingState& GetPaging() const { return m_paging; }
    // Drops the reply under way, empties the results and the summary.
    void Reset();

private:
    t3k::SearchQuery BuildQuery() const;
    void OnReply(t3k::Result<t3k::Page<t3k::Tone>> result);
    void UpdateSummary();

    t3k::Client& m_client;
    SearchBar& m_bar;
    ToneList& m_results;
    Hooks m_hooks;
    bool m_run = false;
    t3k::SearchQuery m_filters;
    juce::String m_gearLabel;
    PagingState m_paging;
    // The last member: its wrapped replies do nothing once it goes.
    t3k::AsyncScope m_scope;
};
}
