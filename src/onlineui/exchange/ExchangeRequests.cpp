/*
 * Runs one request at a time through a single client. QueueSearch appends to the queue,
 * RunNextRequest sends the front entry once the client is idle, and each search reply calls
 * RunNextRequest again until the queue is empty. A download uses the same client, then queues a
 * search that refreshes its tab, and the file is handed over after that search is listed. Search
 * and download callbacks remember the generation they started in, which Reset advances to make
 * their results stale.
 */
#include "onlineui/exchange/ExchangeRequests.h"

namespace onlineui::exchange
{
ExchangeRequests::ExchangeRequests(int timeoutMs, Hooks hooks)
    : m_hooks(std::move(hooks)), m_client(std::make_unique<online::exchange::ExchangeClient>(timeoutMs))
{
    // Index() puts cabs in slot 1, and Reset later reads the kind back from the request, so it has
    // to be set here.
    m_tabs[1].request.kind = ItemKind::cab;
}

bool ExchangeRequests::ReadSite(const juce::String& siteValue, juce::String& error)
{
    m_site = online::exchange::ExchangeSiteFrom(siteValue, error);
    return m_site.has_value();
}

void ExchangeRequests::QueueSearch(ItemKind kind, int page, int selectRow)
{
    if (page < 0 || !m_site.has_value())
        return;
    m_queue.push_back({ kind, page, selectRow });
    RunNextRequest();
}

void ExchangeRequests::SetSort(const juce::String& key, bool forwards)
{
    m_sortKey = key;
    m_sortForwards = forwards;
}

void ExchangeRequests::RunNextRequest()
{
    // Also reached with an empty queue when the last reply has been handled; the hook call is then
    // how the dialog learns that the work has ended.
    if (IsBusy() || m_queue.empty() || !m_site.has_value())
    {
        m_hooks.onBusyChanged();
        return;
    }
    const auto search = m_queue.front();
    m_queue.pop_front();
    auto& tab = m_tabs[Index(search.kind)];
    m_terms.terms = m_hooks.searchText();
    // A search for page 3 stores 3 in the tab; a later refresh with page 0 then asks for page 3
    // again.
    if (search.page != 0)
        tab.request.pageNumber = search.page;
    if (m_sortKey.isNotEmpty())
    {
        tab.request.sortKey = m_sortKey;
        tab.request.sortForwards = m_sortForwards;
    }
    tab.request.filterText = m_hooks.filterText();
    const auto generation = m_generation;
    m_client->Search(*m_site, m_terms, tab.request,
                     [this, search, generation](const online::exchange::SearchReply& reply) {
                         // A stale reply is dropped, but the queue still moves on, or searches
                         // queued since the reset would wait for good.
                         if (generation == m_generation)
                             ApplyReply(search, reply);
                         RunNextRequest();
                     });
    m_hooks.onBusyChanged();
}

void ExchangeRequests::ApplyReply(const PendingSearch& search, const online::exchange::SearchReply& reply)
{
    auto& tab = m_tabs[Index(search.kind)];
    tab.total = reply.total;
    tab.items = reply.items;
    m_searched = true;
    m_hooks.onListed(search, reply.readable);
    // Finished downloads wait until no search is queued. The queue is tested before each one
    // because the action may queue a search itself.
    while (m_queue.empty() && !m_afterSearches.empty())
    {
        // Taken out before it runs, so the action may call Reset or add another without disturbing
        // the entry in use.
        auto next = std::move(m_afterSearches.front());
        m_afterSearches.pop_front();
        next();
    }
}

bool ExchangeRequests::Download(ItemKind kind, const online::exchange::TulvarChangeItem& item,
                                std::function<void()> beforeRefresh, Downloaded done)
{
    if (!m_site.has_value() || IsBusy())
        return false;
    // Copies, because the tab's item list can be replaced before the reply arrives.
    const auto id = item.id;
    const auto filename = item.filename;
    const auto generation = m_generation;
    return m_client->Download(
        *m_site, kind, filename,
        [this, kind, id, filename, generation, beforeRefresh, done](std::optional<juce::MemoryBlock> file) {
            // A failed or stale download is neither counted nor handed over; only the waiting
            // searches go on.
            if (!file.has_value() || generation != m_generation)
            {
                RunNextRequest();
                return;
            }
            // The counter is told and the tab refreshed with its new count.
            const auto refresh = [this, kind, beforeRefresh] {
                beforeRefresh();
                QueueSearch(kind, 0, -1);
            };
            // When the count request does not start, the refresh is run directly, since the file
            // is handed over only after a search has been listed.
            if (!m_client->CountDownload(*m_site, id, kind, refresh))
                refresh();
            m_afterSearches.push_back([done, data = *file, kind, filename] { done(data, kind, filename); });
        });
}

void ExchangeRequests::Reset()
{
    // The running request is not cancelled, so IsBusy() can stay true after a reset. The site is
    // kept as well.
    ++m_generation;
    m_queue.clear();
    m_afterSearches.clear();
    for (auto& tab : m_tabs)
    {
        // A fresh Tab would lose which kind the slot stands for, so the kind is carried across.
        const auto kind = tab.request.kind;
        tab = Tab {};
        tab.request.kind = kind;
    }
    m_terms = {};
    m_sortKey.clear();
    m_sortForwards = false;
    m_searched = false;
}
}
