#pragma once
#include "t3k/AsyncScope.h"
#include "t3k/Client.h"
#include "t3kview/SearchTexts.h"
#include <functional>

namespace t3kview
{
class SearchBar;
class YourTonesPage;

// The Your Tones tab's list: the chosen list of the player's own tones, filtered by the bar's search field and
// gear, NAM captures only, page by page as the list scrolls, with its summary. A reply still under way is dropped
// when the list loads anew or is reset.
class YourTonesLoader
{
public:
    // onPageAdded: a page has joined the list, which may want the next one.
    YourTonesLoader(t3k::Client& client, SearchBar& bar, YourTonesPage& page, std::function<void()> onPageAdded);

    // Empties the list and its summary for a load from the first page, which RequestNextPage then asks.
    void BeginReload();
    // The next page, unless one is under way.
    void RequestNextPage();
    // Asks the next page when the list's foot shows above visibleBottom (in the page's terms).
    void LoadMoreIfNeeded(int visibleBottom);
    bool IsLoaded() const { return m_loaded; }
    const PagingState& GetPaging() const { return m_paging; }
    // Drops the reply under way and empties the list.
    void Reset();

private:
    void OnReply(t3k::Result<t3k::Page<t3k::Tone>> result, int kind, bool filtered);
    void UpdateSummary();

    t3k::Client& m_client;
    SearchBar& m_bar;
    YourTonesPage& m_page;
    std::function<void()> m_onPageAdded;
    bool m_loaded = false;
    PagingState m_paging;
    // The last member: its wrapped replies do nothing once it goes.
    t3k::AsyncScope m_scope;
};
}
