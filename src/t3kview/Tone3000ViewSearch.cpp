/*
 * Runs the tone search page by page and keeps the scrolling lists filled and their headers in
 * place. NewSearch takes a snapshot of the search bar and clears the results, RequestBatch asks
 * for the next page and OnSearchReply adds it. LoadMoreIfNeeded closes the loop, running after
 * each good reply and on scrolling.
 */
#include "t3kview/DiscoverPage.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneList.h"
#include "t3kview/YourTonesPage.h"

t3k::SearchQuery Tone3000View::BuildQuery() const
{
    t3k::SearchQuery query;
    query.page_size = t3kview::kPageSize;
    query.query = m_searchBar->GetQuery();
    query.sort = t3kview::SortKey(m_searchBar->GetSortIndex());
    auto& filters = m_searchBar->GetFilters();
    query.tags = filters.Terms(t3b::TAGS);
    query.makes = filters.Terms(t3b::MAKES);
    query.creators = filters.Terms(t3b::CREATORS);
    // One chosen gear, or every kind a NAM capture can be of.
    const auto gear = m_searchBar->GetGearKey();
    query.gears = gear.isNotEmpty() ? juce::StringArray(gear) : t3kview::NamGearKeys();
    query.format = "nam";
    query.architecture = 2;
    return query;
}

void Tone3000View::NewSearch()
{
    if (!m_connected)
        return;
    m_searchScope = t3k::AsyncScope();
    m_searchBar->SetTab(0);
    // Later pages reuse this snapshot, so editing the bar while scrolling cannot mix two searches
    // in one list. The gear label is kept for the same reason.
    m_filters = BuildQuery();
    m_gearLabel = m_searchBar->GetGearLabel();
    // Must come before RequestBatch, which takes both the page number and the in-flight test from
    // the paging state.
    m_searchPaging.Reset();
    m_searchRun = true;
    m_results->Clear();
    m_results->SetLoading(true);
    ShowPage(kResultsPage);
    m_scrollArea->setViewPosition(0, 0);
    UpdateSearchSummary();
    RequestBatch();
}

void Tone3000View::RequestBatch()
{
    if (m_searchPaging.inFlight)
        return;
    m_searchPaging.inFlight = true;
    auto query = m_filters;
    query.page = m_searchPaging.nextPage;
    const auto page = query.page;
    m_client.searchTones(query, m_searchScope.wrap([this, page](t3k::Result<t3k::Page<t3k::Tone>> result) {
        // The page that was asked for replaces the number in the reply, so Merge works with the
        // request's own count.
        if (result.value)
            result.value->page = page;
        OnSearchReply(std::move(result));
    }));
}

void Tone3000View::OnSearchReply(t3k::Result<t3k::Page<t3k::Tone>> result)
{
    // A failure does not go on to LoadMoreIfNeeded, so this path does not ask a failing service
    // again straight away.
    if (!result.value)
    {
        m_searchPaging.inFlight = false;
        m_results->loading = false;
        m_results->errorText = t3k::describeError(result.status, result.message, "Search");
        m_results->Layout();
        return;
    }
    const auto& page = *result.value;
    m_searchPaging.Merge(page.page, page.total, page.data.size());
    m_results->loading = false;
    m_results->AddTones(page.data);
    if (m_searchPaging.loaded == 0)
        m_results->SetMessage(t3kview::SearchEmptyText(m_gearLabel, m_filters.query));
    else if (!m_searchPaging.morePages)
    {
        m_results->endOfResults = true;
        m_results->Layout();
    }
    UpdateSearchSummary();
    // Cleared only after the rows are in. Adding them may cause a scroll, and while the flag is
    // set RequestBatch turns a second request away.
    m_searchPaging.inFlight = false;
    LoadMoreIfNeeded();
}

void Tone3000View::UpdateSearchSummary()
{
    m_searchBar->SetSummary(t3kview::SearchSummaryOf(m_searchPaging.loaded, m_searchPaging.total,
                                                     m_searchPaging.morePages, m_filters.query, m_gearLabel));
}

void Tone3000View::LoadMoreIfNeeded()
{
    // Measured from the top of the shown page: scrolled to 400 with a view 600 high, the bottom is
    // at 1000.
    const int visibleBottom = m_scrollArea->getViewPositionY() + m_scrollArea->getViewHeight();
    if (m_page == kResultsPage
        && t3kview::ShouldAskNextPage(m_searchPaging, m_results->loading, m_results->RowCount(), 0, visibleBottom))
    {
        m_results->SetLoading(true);
        RequestBatch();
    }
    auto& yours = m_yourTones->List();
    // This list does not start at the top of its page as the results do, so its own offset goes
    // into the test.
    if (m_page == kYourTonesPage
        && t3kview::ShouldAskNextPage(m_yourTonesPaging, yours.loading, yours.RowCount(), yours.getY(), visibleBottom))
    {
        yours.SetLoading(true);
        m_yourTones->Layout();
        RequestYourTonesBatch();
    }
}

void Tone3000View::HandleScroll()
{
    if (m_page == kResultsPage || m_page == kYourTonesPage)
        LoadMoreIfNeeded();
    PinListHeaders();
    PinModelsToolbar();
}

void Tone3000View::PinListHeaders()
{
    // The viewport moves the page it shows, so a list's top in the viewport's terms is its place on its page; the
    // lists of hidden pages rest.
    const int viewTop = m_scrollArea->getViewPositionY();
    // A list at 300 with the view at 450 gets 150, the distance its top has scrolled out of view.
    // The results list begins its page, so its top is 0.
    const auto pin = [viewTop](t3kview::ToneList& list, bool shown, int listTop) {
        list.PinHeader(shown ? viewTop - listTop : 0);
    };
    pin(*m_results, m_page == kResultsPage, 0);
    for (auto* list : { &m_discover->Trending(), &m_discover->Latest() })
        pin(*list, m_page == kDiscoverPage, list->getY());
    pin(m_yourTones->List(), m_page == kYourTonesPage, m_yourTones->List().getY());
}
