#include "t3kview/YourTonesLoader.h"
#include "t3k/Errors.h"
#include "t3kview/SearchBar.h"
#include "t3kview/YourTonesPage.h"

namespace t3kview
{
YourTonesLoader::YourTonesLoader(t3k::Client& client, SearchBar& bar, YourTonesPage& page,
                                 std::function<void()> onPageAdded)
    : m_client(client), m_bar(bar), m_page(page), m_onPageAdded(std::move(onPageAdded))
{
}

void YourTonesLoader::BeginReload()
{
    m_scope = t3k::AsyncScope();
    m_loaded = true;
    m_paging.Reset();
    auto& list = m_page.List();
    list.Clear();
    list.SetLoading(true);
    m_page.Layout();
    UpdateSummary();
}

void YourTonesLoader::RequestNextPage()
{
    if (m_paging.inFlight)
        return;
    m_paging.inFlight = true;
    t3k::YourTonesQuery query;
    query.page = m_paging.nextPage;
    query.page_size = kPageSize;
    query.query = m_bar.GetQuery();
    query.gear = m_bar.GetGearKey();
    const int kind = m_page.GetKind();
    const bool filtered = query.query.isNotEmpty() || query.gear.isNotEmpty();
    const int page = query.page;
    m_client.yourTones(YourTonesSegment(kind), query,
                       m_scope.wrap([this, page, kind, filtered](t3k::Result<t3k::Page<t3k::Tone>> result) {
                           if (result.value)
                               result.value->page = page;
                           OnReply(std::move(result), kind, filtered);
                       }));
}

void YourTonesLoader::LoadMoreIfNeeded(int visibleBottom)
{
    auto& list = m_page.List();
    if (!ShouldAskNextPage(m_paging, list.loading, list.RowCount(), list.getY(), visibleBottom))
        return;
    list.SetLoading(true);
    m_page.Layout();
    RequestNextPage();
}

void YourTonesLoader::OnReply(t3k::Result<t3k::Page<t3k::Tone>> result, int kind, bool filtered)
{
    auto& list = m_page.List();
    if (!result.value)
    {
        m_paging.inFlight = false;
        list.loading = false;
        list.errorText = t3k::describeError(result.status, result.message, "Loading your tones");
        m_page.Layout();
        return;
    }
    const auto& page = *result.value;
    juce::Array<t3k::Tone> kept;
    for (const auto& tone : page.data)
        if (tone.format == "nam")
            kept.add(tone);
    m_paging.Merge(page.page, page.total, page.data.size(), kept.size());
    list.loading = false;
    list.AddTones(kept);
    if (m_paging.loaded == 0 && !m_paging.morePages)
        list.SetMessage(YourTonesEmptyText(kind, filtered));
    else if (m_paging.loaded > 0 && !m_paging.morePages)
        list.endOfResults = true;
    m_page.Layout();
    UpdateSummary();
    m_paging.inFlight = false;
    m_onPageAdded();
}

void YourTonesLoader::UpdateSummary()
{
    m_page.summary = YourTonesSummary(m_paging.loaded, m_paging.total, m_paging.morePages, {});
    m_page.repaint(0, 16, m_page.getWidth(), 40);
}

void YourTonesLoader::Reset()
{
    m_scope = t3k::AsyncScope();
    m_loaded = false;
    m_paging.Reset();
    m_page.List().Clear();
    m_page.summary.clear();
    m_page.Layout();
}
}
