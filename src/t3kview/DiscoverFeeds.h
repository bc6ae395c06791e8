#pragma once
#include "t3k/AsyncScope.h"
#include "t3kview/OnePageLinks.h"

namespace t3kview
{
class DiscoverPage;

// The Discover tab's two feeds: the trending tones of the bar's gear and the latest tones, NAM captures only.
// Each feed loads anew on request; a reply still under way is dropped when its feed is asked again or reset.
class DiscoverFeeds
{
public:
    DiscoverFeeds(const OnePageLinks& links, DiscoverPage& page);

    void LoadTrending();
    void LoadLatest();
    // Both feeds, on the tab's first showing.
    void LoadFirstTime();
    bool IsLoaded() const { return m_loaded; }
    // Drops the replies under way and empties both feeds.
    void Reset();

private:
    OnePageLinks m_links;
    DiscoverPage& m_page;
    bool m_loaded = false;
    // Last members: their wrapped replies do nothing once they go.
    t3k::AsyncScope m_trendingScope;
    t3k::AsyncScope m_latestScope;
};
}
