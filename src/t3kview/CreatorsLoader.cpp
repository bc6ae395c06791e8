/*
 * Asks the client for the first page of creators and passes the reply to the page as rows or as an
 * error. Load may run repeatedly; each run replaces the scope, which ties a reply to the request
 * that is still wanted.
 */
#include "t3kview/CreatorsLoader.h"
#include "t3k/Errors.h"
#include "t3kview/CreatorsPage.h"
#include "t3kview/SearchBar.h"
#include "t3kview/SearchTexts.h"

namespace t3kview
{
CreatorsLoader::CreatorsLoader(const OnePageLinks& links, CreatorsPage& page) : m_links(links), m_page(page) {}

void CreatorsLoader::Load()
{
    if (!m_links.isConnected())
        return;
    // Replaced before the new request is wrapped, so an older, slower reply cannot overwrite the
    // newer list.
    m_scope = t3k::AsyncScope();
    m_page.SetLoading();
    m_page.Layout();
    t3k::ListQuery query;
    query.page = 1;
    query.page_size = kPageSize;
    query.sort = CreatorSortKey(m_links.bar.GetCreatorSortIndex());
    query.query = m_links.bar.GetQuery();
    m_links.client.listUsers(query, m_scope.wrap([this](t3k::Result<t3k::Page<t3k::PublicUser>> result) {
        if (result.value)
            m_page.SetUsers(result.value->data);
        else
            m_page.SetError(t3k::describeError(result.status, result.message, "Loading creators"));
        // The page's setters only store the state; Layout places the rows and sets the height.
        m_page.Layout();
        m_links.onShown();
    }));
}

void CreatorsLoader::LoadFirstTime()
{
    m_loaded = true;
    Load();
}

void CreatorsLoader::Reset()
{
    m_scope = t3k::AsyncScope();
    m_loaded = false;
    m_page.Clear();
    m_page.Layout();
}
}
