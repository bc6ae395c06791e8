/*
 * Loads the user's own tones in pages and keeps only the NAM ones. ReloadYourTones starts over
 * from an empty list, RequestYourTonesBatch asks for the next page and OnYourTonesReply adds it
 * and checks whether more is needed. The query is read from the search bar for each batch, so a
 * change there calls for a reload.
 */
#include "t3k/Errors.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/SearchBar.h"
#include "t3kview/Tone3000View.h"
#include "t3kview/YourTonesPage.h"

void Tone3000View::ReloadYourTones()
{
    if (!m_connected)
        return;
    // The preview is handed rows of the lists by WireToneList, so it is hidden before the rows are
    // cleared.
    m_preview.HidePreview();
    m_yourTonesScope = t3k::AsyncScope();
    m_yourTonesLoaded = true;
    m_yourTonesPaging.Reset();
    auto& list = m_yourTones->List();
    list.Clear();
    list.SetLoading(true);
    m_yourTones->Layout();
    // A hidden page cannot be scrolled now, so its saved offset is zeroed and GoBack will return
    // to the top.
    if (m_page == kYourTonesPage)
        m_scrollArea->setViewPosition(0, 0);
    else
        m_savedScroll4 = 0;
    UpdateYourTonesSummary();
    RequestYourTonesBatch();
}

void Tone3000View::RequestYourTonesBatch()
{
    if (m_yourTonesPaging.inFlight)
        return;
    m_yourTonesPaging.inFlight = true;
    t3k::YourTonesQuery query;
    query.page = m_yourTonesPaging.nextPage;
    query.page_size = t3kview::kPageSize;
    query.query = m_searchBar->GetQuery();
    query.gear = m_searchBar->GetGearKey();
    // The kind and the filtered flag travel with the request, so the empty text describes what was
    // asked for, even if the controls have changed since.
    const int kind = m_yourTones->GetKind();
    const bool filtered = query.query.isNotEmpty() || query.gear.isNotEmpty();
    const int page = query.page;
    m_client.yourTones(t3kview::YourTonesSegment(kind), query,
                       m_yourTonesScope.wrap([this, page, kind, filtered](t3k::Result<t3k::Page<t3k::Tone>> result) {
                           if (result.value)
                               result.value->page = page;
                           OnYourTonesReply(std::move(result), kind, filtered);
                       }));
}

void Tone3000View::OnYourTonesReply(t3k::Result<t3k::Page<t3k::Tone>> result, int kind, bool filtered)
{
    auto& list = m_yourTones->List();
    if (!result.value)
    {
        m_yourTonesPaging.inFlight = false;
        list.loading = false;
        list.errorText = t3k::describeError(result.status, result.message, "Loading your tones");
        m_yourTones->Layout();
        return;
    }
    const auto& page = *result.value;
    juce::Array<t3k::Tone> kept;
    for (const auto& tone : page.data)
        if (tone.format == "nam")
            kept.add(tone);
    // Merge gets both counts, what the service sent and what was kept: a page of 20 tones with 5
    // in NAM format passes 20 and 5.
    m_yourTonesPaging.Merge(page.page, page.total, page.data.size(), kept.size());
    list.loading = false;
    list.AddTones(kept);
    // A page can hold no NAM tones while a later one does, so the empty text waits until no pages
    // are left.
    if (m_yourTonesPaging.loaded == 0 && !m_yourTonesPaging.morePages)
        list.SetMessage(t3kview::YourTonesEmptyText(kind, filtered));
    else if (m_yourTonesPaging.loaded > 0 && !m_yourTonesPaging.morePages)
        list.endOfResults = true;
    m_yourTones->Layout();
    UpdateYourTonesSummary();
    m_yourTonesPaging.inFlight = false;
    LoadMoreIfNeeded();
}

void Tone3000View::UpdateYourTonesSummary()
{
    m_yourTones->summary =
        t3kview::YourTonesSummary(m_yourTonesPaging.loaded, m_yourTonesPaging.total, m_yourTonesPaging.morePages, {});
    // Only the strip from y 16 to 56 is repainted, not the whole page with its list.
    m_yourTones->repaint(0, 16, m_yourTones->getWidth(), 40);
}
