#pragma once
#include "online/exchange/ExchangeClient.h"
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace onlineui::exchange
{
// The exchange dialog's conversation with the exchange site: the searches of its two tabs, queued and sent one at
// a time on the HTTP pool, and the downloads, each counted on the site and followed by a refresh of its tab. Keeps
// each tab's request, total and results, and the terms both tabs share. A reset forgets them; a reply still under
// way is then ignored when it ends. Message thread only.
class ExchangeRequests
{
public:
    using ItemKind = online::exchange::ItemKind;
    struct Tab
    {
        online::exchange::TulvarChangeRequest request;
        int total = 0;
        online::exchange::ItemList items;
    };
    // A search waiting for its turn: the page (0 keeps the tab's) and the row to select afterwards (-1 keeps
    // the selection and re-announces it).
    struct PendingSearch
    {
        ItemKind kind;
        int page;
        int selectRow;
    };
    struct Hooks
    {
        // The search and filter fields' texts, read as a search's turn comes.
        std::function<juce::String()> searchText;
        std::function<juce::String()> filterText;
        // A search's reply is in its tab; readable is false when the site could not be read.
        std::function<void(const PendingSearch& search, bool readable)> onListed;
        // A request started or ended, or the queue changed.
        std::function<void()> onBusyChanged;
    };
    // The file of a download with its kind and its name on the site.
    using Downloaded = std::function<void(const juce::MemoryBlock&, ItemKind, const juce::String&)>;

    ExchangeRequests(int timeoutMs, Hooks hooks);

    // Reads the site from the settings' value; false, with error saying why, when it is not usable.
    bool ReadSite(const juce::String& siteValue, juce::String& error);
    bool HasSite() const { return m_site.has_value(); }

    // Queues a search of the tab; nothing without a site or for a negative page.
    void QueueSearch(ItemKind kind, int page, int selectRow);
    // A request runs.
    bool IsBusy() const { return m_client != nullptr && m_client->IsBusy(); }
    // A request runs or waits.
    bool IsWaiting() const { return IsBusy() || !m_queue.empty(); }
    // Whether a reply has been listed since the last reset.
    bool HasSearched() const { return m_searched; }
    // The column the site sorts by from the next search.
    void SetSort(const juce::String& key, bool forwards);
    // Downloads the item; once it arrived and the tab was refreshed, done gets it. beforeRefresh runs as the
    // refresh is queued. False when nothing started.
    bool Download(ItemKind kind, const online::exchange::TulvarChangeItem& item, std::function<void()> beforeRefresh,
                  Downloaded done);
    // Forgets every result, choice and queued request.
    void Reset();

    Tab& TabOf(ItemKind kind) { return m_tabs[Index(kind)]; }
    const Tab& TabOf(ItemKind kind) const { return m_tabs[Index(kind)]; }
    online::exchange::SearchTerms& Terms() { return m_terms; }
    const online::exchange::SearchTerms& Terms() const { return m_terms; }

private:
    static size_t Index(ItemKind kind) { return kind == ItemKind::cab ? 1u : 0u; }
    void RunNextRequest();
    void ApplyReply(const PendingSearch& search, const online::exchange::SearchReply& reply);

    Hooks m_hooks;
    std::unique_ptr<online::exchange::ExchangeClient> m_client;
    std::optional<online::exchange::ExchangeSite> m_site;
    std::deque<PendingSearch> m_queue;
    std::deque<std::function<void()>> m_afterSearches;
    Tab m_tabs[2];
    online::exchange::SearchTerms m_terms;
    juce::String m_sortKey;
    bool m_sortForwards = false;
    bool m_searched = false;
    juce::uint32 m_generation = 0;
};
}
