/*
 * Fills the creators page from the service and turns a chosen creator into a tone search.
 * LoadCreators asks for the first page of users by the bar's text and sort order. OpenCreator
 * writes the name into the search filters, where BuildQuery picks it up.
 */
#include "t3k/Errors.h"
#include "t3kview/CreatorsPage.h"
#include "t3kview/FilterFields.h"
#include "t3kview/SearchBar.h"
#include "t3kview/Tone3000View.h"

void Tone3000View::LoadCreators()
{
    if (!m_connected)
        return;
    m_creatorsScope = t3k::AsyncScope();
    m_creators->SetLoading();
    m_creators->Layout();
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = t3kview::kPageSize;
    query.sort = t3kview::CreatorSortKey(m_searchBar->GetCreatorSortIndex());
    query.query = m_searchBar->GetQuery();
    m_client.listUsers(query, m_creatorsScope.wrap([this](t3k::Result<t3k::Page<t3k::PublicUser>> result) {
        if (result.value)
            m_creators->SetUsers(result.value->data);
        else
            m_creators->SetError(t3k::describeError(result.status, result.message, "Loading creators"));
        m_creators->Layout();
        HandleScroll();
    }));
}

void Tone3000View::OpenCreator(const t3k::PublicUser& creator)
{
    m_searchBar->SetTab(0);
    m_searchBar->SetQuery({});
    auto& filters = m_searchBar->GetFilters();
    // All three fields are emptied first, so tags or makes left from an earlier search do not
    // narrow this creator's tones. Passing false sets the text without a change message.
    for (int field = 0; field < 3; ++field)
        filters.Field(field).setText({}, false);
    filters.Field(t3b::CREATORS).setText(creator.username, false);
    // The list is filtered by the creators field: the row that holds it shows.
    if (!m_searchBar->IsMoreOpen())
        m_searchBar->ToggleMore();
    m_savedScroll0 = 0;
    // The tab starts the first search itself; later ones start here.
    const bool searchedBefore = m_searchRun;
    ShowSearchTab();
    if (searchedBefore)
        NewSearch();
}
