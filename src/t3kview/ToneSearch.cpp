#include "t3kview/ToneSearch.h"
#include "t3k/Errors.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneList.h"

namespace t3kview
{
ToneSearch::ToneSearch(t3k::Client& client, SearchBar& bar, ToneList& results, Hooks hooks)
    : m_client(client), m_bar(bar), m_results(results), m_hooks(std::move(hooks))
{
}

t3k::SearchQuery ToneSearch::BuildQuery() const
{
    t3k::SearchQuery query;
    query.page_size = kPageSize;
    query.query = m_bar.GetQuery();
    query.sort = SortKey(m_bar.GetSortIndex());
    auto& filters = m_bar.GetFilters();
    query.tags = filters.Terms(t3b::TAGS);
    query.makes = filters.Terms(t3b::MAKES);
    query.creators = filters.Terms(t3b::CREATORS);
    // One chosen gear, or every kind a NAM capture can be of.
    const auto gear = m_bar.GetGearKey();
    query.gears = gear.isNotEmpty() ? juce::StringArray(gear) : NamGearKeys();
    query.format = "nam";
    query.architecture = 2;
    return query;
}

void ToneSearch::Start()
{
    m_scope = t3k::AsyncScope();
    m_bar.SetTab(0);
    m_filters = BuildQuery();
    m_gearLabel = m_bar.GetGearLabel();
    m_paging.Reset();
    m_run = true;
    m_results.Clear();
    m_results.SetLoading(true);
    m_hooks.showResults();
    UpdateSummary();
    RequestNextPage();
}

void ToneSearch::RequestNextPage()
{
    if (m_paging.inFlight)
        return;
    m_paging.inFlight = true;
    auto query = m_filters;
    query.page = m_paging.nextPage;
    const auto page = query.page;
    m_client.searchTones(query, m_scope.wrap([this, page](t3k::Result<t3k::Page<t3k::Tone>> result) {
        if (result.value)
            result.value->page = page;
        OnReply(std::move(result));
    }));
}

void ToneSearch::LoadMoreIfNeeded(int visibleBottom)
{
    if (!ShouldAskNextPage(m_paging, m_results.loading, m_results.RowCount(), 0, visibleBottom))
        return;
    m_results.SetLoading(true);
    RequestNextPage();
}

void ToneSearch::OnReply(t3k::Result<t3k::Page<t3k::Tone>> result)
{
    if (!result.value)
    {
        m_paging.inFlight = false;
        m_results.loading = false;
        m_results.errorText = t3k::describeError(result.status, result.message, "Search");
        m_results.Layout();
        return;
    }
    const auto& page = *result.value;
    m_paging.Merge(page.page, page.total, page.data.size());
    m_results.loading = false;
    m_results.AddTones(page.data);
    if (m_paging.loaded == 0)
        m_results.SetMessage(SearchEmptyText(m_gearLabel, m_filters.query));
    else if (!m_paging.morePages)
    {
        m_results.endOfResults = true;
        m_results.Layout();
    }
    UpdateSummary();
    m_paging.inFlight = false;
    m_hooks.onPageAdded();
}

void ToneSearch::UpdateSummary()
{
    m_bar.SetSummary(
        SearchSummaryOf(m_paging.loaded, m_paging.total, m_paging.morePages, m_filters.query, m_gearLabel));
}

void ToneSearch::Reset()
{
    m_scope = t3k::AsyncScope();
    m_paging.Reset();
    m_run = false;
    m_results.Clear();
    m_bar.SetSummary({});
}
}
