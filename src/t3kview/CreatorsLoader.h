#pragma once
#include "t3k/AsyncScope.h"
#include "t3kview/OnePageLinks.h"

namespace t3kview
{
class CreatorsPage;

// The Creators tab's list: one page of creators by the bar's creators sort, filtered by its search field. A
// reply still under way is dropped when the list is asked again or reset.
class CreatorsLoader
{
public:
    CreatorsLoader(const OnePageLinks& links, CreatorsPage& page);

    void Load();
    // Loads the list on the tab's first showing.
    void LoadFirstTime();
    bool IsLoaded() const { return m_loaded; }
    // Drops the reply under way and empties the list.
    void Reset();

private:
    OnePageLinks m_links;
    CreatorsPage& m_page;
    bool m_loaded = false;
    // The last member: its wrapped replies do nothing once it goes.
    t3k::AsyncScope m_scope;
};
}
