#pragma once
#include "app/Clock.h"
#include "app/Launcher.h"
#include "app/SecretStore.h"
#include "app/UiPrompts.h"
#include "t3b/BrowserLookAndFeel.h"
#include "t3b/ImageLoader.h"
#include "t3k/AuthFlow.h"
#include "t3b/SearchTerms.h"
#include "t3k/Client.h"
#include "t3kview/ArtPreview.h"
#include "t3kview/AuditionGuidance.h"
#include "t3kview/BarMenus.h"
#include "t3kview/ModelDownloads.h"
#include "t3kview/SearchTexts.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace skin
{
class SkinManager;
}

namespace t3b
{
class AssetPage;
}

namespace t3kview
{
class CreatorsLoader;
class CreatorsPage;
class DiscoverFeeds;
class DiscoverPage;
class SearchBar;
class ToneList;
class ToneSearch;
class YourTonesLoader;
class YourTonesPage;
}

// The TONE3000 browser as one component, laid out at 1280 x 932 (its window scales it): the search bar, and
// either the results list in a scroll area or the message page (signed out, signing in, a failed sign-in). The
// lists of the tabs load through loaders of their own; the view signs in and out, shows the pages and keeps
// where each was scrolled. Message thread only.
class Tone3000View : public juce::Component, private juce::ChangeListener
{
public:
    class MessagePanel;
    class ScrollArea;
    using BrowserLookAndFeel = t3b::BrowserLookAndFeel;

    // The host's interface.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void OnViewClosed(Tone3000View& view) = 0;
        // Downloaded models, names and data paired by index. True when dealt with (installing, or the user
        // declined); false asks the view to save them as files.
        virtual bool OnInstallModels(Tone3000View& view, const juce::StringArray& names,
                                     const juce::Array<juce::MemoryBlock>& data)
        {
            juce::ignoreUnused(view, names, data);
            return false;
        }
        virtual void OnAuditionModel(Tone3000View& view, const juce::String& name, const juce::MemoryBlock& data)
        {
            juce::ignoreUnused(view, name, data);
        }
    };

    // What the view talks to: the service, the secret store of its tokens and the system browser (both never null).
    struct Links
    {
        t3k::ServiceConfig service;
        app::SecretStore* store = nullptr;
        app::Launcher* launcher = nullptr;
        // The menus and choosers (never null), and the time of the suggestion delay (the system's when null).
        app::UiPrompts* prompts = nullptr;
        app::Clock* clock = nullptr;
        // The program's logo, drawn at the bar's left end; none when null.
        const skin::SkinManager* skin = nullptr;
    };

    // Pages: the results list, the discover feeds, the creators, a tone, your tones, or the message page.
    enum : int
    {
        kResultsPage = 0,
        kDiscoverPage = 1,
        kCreatorsPage = 2,
        kAssetPage = 3,
        kYourTonesPage = 4,
        kMessagePage = 5
    };

    Tone3000View(const juce::String& appName, const Links& links);
    ~Tone3000View() override;

    Listener* listener = nullptr;
    std::function<void()> onHide;

    // Signed in as last seen; a search has run since the last sign-out.
    bool IsConnected() const { return m_connected; }
    // Whether a request to the service is still under way.
    bool IsAsking() const { return m_client.requestsUnderWay(); }
    bool HasSearched() const;
    int GetPage() const { return m_page; }
    const t3k::User& GetUser() const { return m_user; }

    void StartSignIn();
    // Rebuilds the query from the bar and loads its first page; nothing while signed out.
    void NewSearch();
    // The bar's tabs: each shows its page as it was left, loading it the first time.
    void ShowSearchTab();
    void ShowDiscoverTab();
    void ShowCreatorsTab();
    void ShowYourTonesTab();
    // Hides the view (and through onHide its window) and tells the listener.
    void CloseView();

    // The view's parts: the downloads of the tone page's Install and Audition, the guidance card before an
    // audition, the bar's menus and the picture preview beside the lists.
    t3kview::ModelDownloads& GetDownloads() { return m_downloads; }
    t3kview::AuditionGuidance& GetGuidance() { return m_guidance; }
    t3kview::BarMenus& GetMenus() { return m_menus; }
    t3kview::ArtPreview& GetPreview() { return m_preview; }

    // The tone page: opened from a list, filled by the service, closed by BACK, Escape or a tag search.
    void OpenAsset(const t3k::Tone& tone);
    void GoBack();
    // The list page a tone page opened from page returns to.
    static int ReturnPageFor(int page) { return page == kYourTonesPage || page == kDiscoverPage ? page : kResultsPage; }
    int GetReturnPage() const { return m_returnPage; }
    t3b::AssetPage* GetAssetPage() { return m_assetPage.get(); }

    MessagePanel& GetMessagePanel() { return *m_messagePanel; }
    t3kview::SearchBar& GetSearchBar() { return *m_searchBar; }
    t3kview::ToneList& GetResults() { return *m_results; }
    t3kview::DiscoverPage& GetDiscover() { return *m_discover; }
    t3kview::CreatorsPage& GetCreators() { return *m_creators; }
    t3kview::YourTonesPage& GetYourTones() { return *m_yourTones; }
    const t3kview::PagingState& GetYourTonesPaging() const;
    ScrollArea& GetScrollArea() { return *m_scrollArea; }
    BrowserLookAndFeel& GetBrowserLook() { return m_lookAndFeel; }
    const t3kview::PagingState& GetSearchPaging() const;

    void paint(juce::Graphics& g) override;
    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void UpdateConnection();
    // A new gear searches again on the tab that shows: your tones, the trending feed, or the search results.
    void OnGearChanged();
    void LoadMoreIfNeeded();
    void HandleScroll();
    void ShowPage(int page);
    // A creator's tones: the search tab with only the creators field filled, from its top.
    void OpenCreator(const t3k::PublicUser& creator);
    // The chosen list of the user's own tones from its first page, shown from its top.
    void ReloadYourTones();
    void CloseAsset();
    void FetchUser();
    void OnTab(int tab);
    void ResetLists();
    void FinishSignIn(t3k::FlowResult result);
    // The bar's search: by its tab, the creators, your tones or the tones.
    void SearchOnTab();
    // Shows a tab's page where it was left; firstLoad runs on its first showing.
    void ShowTab(int tab, int page, int savedScroll, bool loaded, const std::function<void()>& firstLoad);
    // Builds the loaders of the tabs' lists, once the pages are built.
    void BuildLoaders();
    void SearchFromTag(const juce::String& tag);
    void OnToneWithModels(t3k::Result<t3k::ToneWithModels> result);
    void PinModelsToolbar();
    // BACK ends where the tone page's models panel ends.
    void AlignBackWithModels();
    // Keeps each tone list's column header below the top of the scroll area while its list scrolls.
    void PinListHeaders();
    void WireToneList(t3kview::ToneList& list);

    t3k::Client m_client;
    // Every picture of the browser comes through it; it outlives the rows that show them.
    ui::ImageLoader m_imageLoader;
    app::Launcher& m_launcher;
    app::UiPrompts& m_prompts;
    juce::String m_appName;
    // Every child paints through it, and the view's menus are given it; it outlives them.
    BrowserLookAndFeel m_lookAndFeel;
    std::unique_ptr<t3kview::SearchBar> m_searchBar;
    std::unique_ptr<ScrollArea> m_scrollArea;
    std::unique_ptr<t3kview::ToneList> m_results;
    std::unique_ptr<t3kview::DiscoverPage> m_discover;
    std::unique_ptr<t3kview::CreatorsPage> m_creators;
    std::unique_ptr<t3kview::YourTonesPage> m_yourTones;
    std::unique_ptr<MessagePanel> m_messagePanel;
    int m_page = kMessagePage;
    bool m_connected = false;
    t3k::User m_user;
    std::unique_ptr<t3k::AuthFlow> m_authFlow;
    int m_savedScroll0 = 0;
    int m_savedScroll1 = 0;
    int m_savedScroll2 = 0;
    int m_savedScroll4 = 0;
    // The loaders of the lists above; they go, with their replies, before the client.
    std::unique_ptr<t3kview::ToneSearch> m_search;
    std::unique_ptr<t3kview::DiscoverFeeds> m_feeds;
    std::unique_ptr<t3kview::CreatorsLoader> m_creatorsLoader;
    std::unique_ptr<t3kview::YourTonesLoader> m_yourTonesLoader;
    std::unique_ptr<t3b::AssetPage> m_assetPage;
    // Closed tone pages, hidden, until the message loop has left their handlers.
    std::vector<std::unique_ptr<t3b::AssetPage>> m_closedPages;
    int m_returnPage = kResultsPage;
    t3kview::ModelDownloads m_downloads;
    t3kview::AuditionGuidance m_guidance;
    t3kview::BarMenus m_menus;
    t3kview::ArtPreview m_preview;
    // Last members: their wrapped replies do nothing once they go.
    t3k::AsyncScope m_connectionScope;
    t3k::AsyncScope m_assetScope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(Tone3000View)
};
