/*
 * Builds the browser's search bar, pages and loaders, and routes what the user does between them.
 * One scroll area shows a single page at a time: ShowPage swaps it and stores the offset of the
 * list page being left, and ShowTab puts a stored offset back. Scrolls, resizes and page changes
 * meet in HandleScroll, which asks for further rows and keeps the column headers in view. The
 * bar's callbacks lead to the loaders, and m_connected holds back tab pages and tone searches
 * while signed out.
 */
#include "t3kview/Tone3000View.h"
#include "app/UiPrompts.h"
#include "t3b/AssetPage.h"
#include "t3b/Colours.h"
#include "t3b/Flyout.h"
#include "t3kview/CreatorsLoader.h"
#include "t3kview/CreatorsPage.h"
#include "t3kview/DiscoverFeeds.h"
#include "t3kview/DiscoverPage.h"
#include "t3kview/FilterFields.h"
#include "t3kview/Suggestions.h"
#include "t3kview/MessagePanel.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/SearchBar.h"
#include "t3kview/ToneList.h"
#include "t3kview/ToneSearch.h"
#include "t3kview/WindowRules.h"
#include "t3kview/YourTonesLoader.h"
#include "t3kview/YourTonesPage.h"

// The helpers m_downloads, m_guidance, m_menus and m_preview get *this before the bar and the
// pages exist. The launcher and prompts are kept as references and must outlive the view.
Tone3000View::Tone3000View(const juce::String& appName, const Links& links)
    : m_client(links.service, *links.store), m_launcher(*links.launcher), m_prompts(*links.prompts), m_appName(appName),
      m_downloads(*this, m_client, m_prompts, m_appName), m_guidance(*this, m_downloads),
      m_menus(*this, m_client, m_prompts, m_launcher), m_preview(*this)
{
    jassert(links.store != nullptr && links.launcher != nullptr && links.prompts != nullptr);
    setComponentID("t3k.view");
    setWantsKeyboardFocus(true);
    setOpaque(true);
    setLookAndFeel(&m_lookAndFeel);

    m_searchBar =
        std::make_unique<t3kview::SearchBar>(links.clock != nullptr ? *links.clock : app::Clock::System(), m_prompts);
    // These callbacks read the loader pointers when they run, so they can be set now but must not
    // fire before BuildLoaders.
    m_searchBar->onSearch = [this] { SearchOnTab(); };
    m_searchBar->onCreatorSort = [this] { m_creatorsLoader->Load(); };
    m_searchBar->onGearChanged = [this] { OnGearChanged(); };
    m_searchBar->onHeightChanged = [this] { resized(); };
    m_searchBar->onTab = [this](int tab) { OnTab(tab); };
    m_searchBar->SetSite(m_launcher, m_client.baseUrl());
    // Help is the service's own site.
    m_searchBar->onHelp = [this] { t3b::OpenLink(&m_launcher, m_client.baseUrl()); };
    m_searchBar->SetLogo(t3kview::LoadAppLogo(links.skin));
    m_searchBar->onSort = [this] { m_menus.ShowSortMenu(); };
    m_searchBar->onAccount = [this] { m_menus.ShowAccountMenu(); };
    m_searchBar->onBack = [this] { GoBack(); };
    m_searchBar->GetAccountButton().avatar.SetLoader(&m_imageLoader);
    m_preview.GetFlyout().art.SetLoader(&m_imageLoader);
    m_searchBar->GetFilters().onSuggestionsRequested = [this](t3b::MORE_FIELD field, const juce::String& term,
                                                              t3kview::FilterFields::Reply reply) {
        t3kview::RequestSuggestions(m_client, field, term, std::move(reply));
    };
    addAndMakeVisible(*m_searchBar);

    m_scrollArea = std::make_unique<ScrollArea>([this] {
        m_preview.HidePreview();
        HandleScroll();
    });
    m_scrollArea->setComponentID("t3k.scroll");
    addChildComponent(*m_scrollArea);

    // The list is shown only inside the scroll area, never as a child of the view.
    m_results = std::make_unique<t3kview::ToneList>();
    m_results->setComponentID("t3k.results");
    m_results->GetHeader().setComponentID("t3k.results.header");
    m_results->GetRetryButton().setComponentID("t3k.results.retry");
    m_results->onRetry = [this] {
        m_results->SetLoading(true);
        m_search->RequestNextPage();
    };

    WireToneList(*m_results);

    m_discover = std::make_unique<t3kview::DiscoverPage>();
    WireToneList(m_discover->Trending());
    WireToneList(m_discover->Latest());
    m_discover->onRetry = [this](int feed) {
        if (feed == 0)
            m_feeds->LoadTrending();
        else
            m_feeds->LoadLatest();
    };

    m_creators = std::make_unique<t3kview::CreatorsPage>();
    m_creators->SetImageLoader(&m_imageLoader);
    m_creators->onRetry = [this] { m_creatorsLoader->Load(); };
    m_creators->onOpenCreator = [this](const t3k::PublicUser& creator) { OpenCreator(creator); };

    m_yourTones = std::make_unique<t3kview::YourTonesPage>();
    m_yourTones->List().setComponentID("t3k.yourTones");
    m_yourTones->onFilterChanged = [this] { ReloadYourTones(); };
    WireToneList(m_yourTones->List());
    m_yourTones->List().onRetry = [this] {
        m_yourTones->List().SetLoading(true);
        m_yourTones->Layout();
        m_yourTonesLoader->RequestNextPage();
    };

    m_messagePanel = std::make_unique<MessagePanel>();
    addChildComponent(*m_messagePanel);
    BuildLoaders();

    m_client.addChangeListener(this);
    // The first setSize calls resized at once, which lays out the bar, the scroll area, the
    // message panel and the list pages, so all of them must exist by now.
    setSize(t3kview::kDesignWidth, t3kview::kDesignHeight);
    UpdateConnection();
}

Tone3000View::~Tone3000View()
{
    // JUCE wants a look-and-feel let go before it is destroyed, and m_lookAndFeel is a member that
    // dies before the Component base.
    setLookAndFeel(nullptr);
    m_client.removeChangeListener(this);
    if (m_authFlow != nullptr)
        m_authFlow->cancel();
    m_authFlow.reset();
    // The pages are declared after the scroll area and so die before it; it must let go of its
    // page first. The loaders are still alive here, as HandleScroll needs them if this sets off
    // the scroll callback.
    m_scrollArea->setViewedComponent(nullptr, false);
    m_assetScope.reset();
    m_connectionScope.reset();
    m_search.reset();
    m_feeds.reset();
    m_creatorsLoader.reset();
    m_yourTonesLoader.reset();
}

void Tone3000View::BuildLoaders()
{
    t3kview::ToneSearch::Hooks hooks;
    hooks.showResults = [this] {
        ShowPage(kResultsPage);
        m_scrollArea->setViewPosition(0, 0);
    };
    // Each added page checks again, so short pages can keep loading until the list runs past the
    // view or ends.
    hooks.onPageAdded = [this] { LoadMoreIfNeeded(); };
    m_search = std::make_unique<t3kview::ToneSearch>(m_client, *m_searchBar, *m_results, hooks);
    // The connection is passed as a function, so the loaders see its state when they ask and not
    // its value at construction.
    const t3kview::OnePageLinks onePage { m_client, *m_searchBar, [this] { return m_connected; },
                                          [this] { HandleScroll(); } };
    m_feeds = std::make_unique<t3kview::DiscoverFeeds>(onePage, *m_discover);
    m_creatorsLoader = std::make_unique<t3kview::CreatorsLoader>(onePage, *m_creators);
    m_yourTonesLoader = std::make_unique<t3kview::YourTonesLoader>(m_client, *m_searchBar, *m_yourTones,
                                                                   [this] { LoadMoreIfNeeded(); });
}

bool Tone3000View::HasSearched() const
{
    return m_search->HasRun();
}

const t3kview::PagingState& Tone3000View::GetSearchPaging() const
{
    return m_search->GetPaging();
}

const t3kview::PagingState& Tone3000View::GetYourTonesPaging() const
{
    return m_yourTonesLoader->GetPaging();
}

void Tone3000View::NewSearch()
{
    if (m_connected)
        m_search->Start();
}

void Tone3000View::ReloadYourTones()
{
    if (!m_connected)
        return;
    m_preview.HidePreview();
    m_yourTonesLoader->BeginReload();
    // While another page shows, the scroll area's position isn't this list's, so the stored offset
    // is cleared instead and the list later opens at its top.
    if (m_page == kYourTonesPage)
        m_scrollArea->setViewPosition(0, 0);
    else
        m_savedScroll4 = 0;
    m_yourTonesLoader->RequestNextPage();
}

void Tone3000View::OpenCreator(const t3k::PublicUser& creator)
{
    m_searchBar->SetTab(0);
    m_searchBar->SetQuery({});
    auto& filters = m_searchBar->GetFilters();
    for (int field = 0; field < 3; ++field)
        filters.Field(field).setText({}, false);
    filters.Field(t3b::CREATORS).setText(creator.username, false);
    // The list is filtered by the creators field: the row that holds it shows.
    if (!m_searchBar->IsMoreOpen())
        m_searchBar->ToggleMore();
    m_savedScroll0 = 0;
    // The tab starts the first search itself; later ones start here.
    const bool searchedBefore = m_search->HasRun();
    // HasRun is read before this call, because a first search started here could turn it true and
    // the search would run twice. When one has run already, ShowTab loads nothing, so NewSearch
    // has to.
    ShowSearchTab();
    if (searchedBefore)
        NewSearch();
}

void Tone3000View::ShowPage(int page)
{
    if (page != m_page)
    {
        // The offset belongs to the page being left, so it is read before the swap below. Leaving
        // the results at 840 puts 840 in m_savedScroll0, which ShowSearchTab later hands to
        // ShowTab. Tone and message pages store none.
        const int offset = m_scrollArea->getViewPositionY();
        if (m_page == kResultsPage)
            m_savedScroll0 = offset;
        else if (m_page == kDiscoverPage)
            m_savedScroll1 = offset;
        else if (m_page == kCreatorsPage)
            m_savedScroll2 = offset;
        else if (m_page == kYourTonesPage)
            m_savedScroll4 = offset;
    }
    // Set before the calls below, because a change of bar height or a scroll can lead back into
    // HandleScroll, which picks its work by m_page.
    m_page = page;
    // The status row: the summary and sort box beside searched results, the breadcrumb beside a tone.
    m_searchBar->SetRowMode(page == kAssetPage                           ? t3kview::SearchBar::kBreadcrumbRow
                            : page == kResultsPage && m_search->HasRun() ? t3kview::SearchBar::kSummaryRow
                                                                         : t3kview::SearchBar::kEmptyRow);
    // The message page gives null, and so does kAssetPage while there is no tone page; both show
    // the message panel instead.
    juce::Component* shown = page == kResultsPage     ? static_cast<juce::Component*>(m_results.get())
                             : page == kDiscoverPage  ? static_cast<juce::Component*>(m_discover.get())
                             : page == kCreatorsPage  ? static_cast<juce::Component*>(m_creators.get())
                             : page == kYourTonesPage ? static_cast<juce::Component*>(m_yourTones.get())
                             : page == kAssetPage     ? static_cast<juce::Component*>(m_assetPage.get())
                                                      : nullptr;
    if (shown != nullptr)
    {
        if (m_scrollArea->getViewedComponent() != shown)
            m_scrollArea->setViewedComponent(shown, false);
        m_scrollArea->setVisible(true);
        m_messagePanel->setVisible(false);
    }
    else
    {
        m_scrollArea->setVisible(false);
        m_messagePanel->setVisible(true);
    }
    HandleScroll();
    repaint();
}

void Tone3000View::CloseView()
{
    m_preview.HidePreview();
    m_guidance.FinishGuidance(false);
    m_downloads.CancelDownload();
    setVisible(false);
    if (onHide)
        onHide();
    // The listener comes last, when the view is already hidden, and nothing of the view is touched
    // after it.
    if (listener != nullptr)
        listener->OnViewClosed(*this);
}

void Tone3000View::resized()
{
    const int barHeight = m_searchBar->GetHeightNeeded();
    m_searchBar->setBounds(0, 0, t3kview::kDesignWidth, barHeight);
    // The page area ends at 900, where paint starts the 32-pixel footer: a bar of 150 leaves 750.
    const juce::Rectangle<int> pageArea(0, barHeight, 1278, 900 - barHeight);
    m_scrollArea->setBounds(pageArea);
    m_messagePanel->setBounds(pageArea);
    // Each page keeps its own x and y, since the viewport scrolls by moving the page; setting them
    // to 0 would jump back to the top.
    m_results->setBounds(m_results->getX(), m_results->getY(), 1264, juce::jmax(1, m_results->getHeight()));
    m_results->Layout();
    m_discover->setBounds(m_discover->getX(), m_discover->getY(), 1264, juce::jmax(1, m_discover->getHeight()));
    m_discover->Layout();
    m_creators->setBounds(m_creators->getX(), m_creators->getY(), 1264, juce::jmax(1, m_creators->getHeight()));
    m_creators->Layout();
    m_yourTones->setBounds(m_yourTones->getX(), m_yourTones->getY(), 1264, juce::jmax(1, m_yourTones->getHeight()));
    m_yourTones->Layout();
    HandleScroll();
}

void Tone3000View::OnTab(int tab)
{
    m_preview.HidePreview();
    if (!m_connected)
    {
        UpdateConnection();
        return;
    }
    if (tab == 0)
        ShowSearchTab();
    else if (tab == 1)
        ShowDiscoverTab();
    else if (tab == 2)
        ShowCreatorsTab();
    else
        ShowYourTonesTab();
}

void Tone3000View::OnGearChanged()
{
    // Showing the tab first brings its list back when a tone page covers it. Discover reloads only
    // the trending feed. Tab 2 shares the last branch with tab 0, so a gear chosen there runs a
    // tone search.
    const int tab = m_searchBar->GetTab();
    if (tab == 3)
    {
        ShowYourTonesTab();
        ReloadYourTones();
    }
    else if (tab == 1)
    {
        ShowDiscoverTab();
        m_feeds->LoadTrending();
    }
    else
        NewSearch();
}

void Tone3000View::SearchOnTab()
{
    const int tab = m_searchBar->GetTab();
    if (tab == 3)
    {
        ShowYourTonesTab();
        ReloadYourTones();
    }
    else if (tab == 2)
        m_creatorsLoader->Load();
    else
        NewSearch();
}

void Tone3000View::ShowTab(int tab, int page, int savedScroll, bool loaded, const std::function<void()>& firstLoad)
{
    m_searchBar->SetTab(tab);
    // Signed out, only the bar's tab changes. A page that already shows keeps its scroll position
    // and isn't loaded again.
    if (!m_connected || m_page == page)
        return;
    // The order matters: ShowPage stores the old offset and swaps the page, and only then can the
    // new offset be set. CloseAsset follows, once the scroll area no longer shows the tone page.
    // The first load is last, so that it sees the new m_page.
    ShowPage(page);
    m_scrollArea->setViewPosition(0, savedScroll);
    CloseAsset();
    if (!loaded)
        firstLoad();
}

void Tone3000View::ShowSearchTab()
{
    ShowTab(0, kResultsPage, m_savedScroll0, m_search->HasRun(), [this] { NewSearch(); });
}

void Tone3000View::ShowDiscoverTab()
{
    ShowTab(1, kDiscoverPage, m_savedScroll1, m_feeds->IsLoaded(), [this] { m_feeds->LoadFirstTime(); });
}

void Tone3000View::ShowCreatorsTab()
{
    ShowTab(2, kCreatorsPage, m_savedScroll2, m_creatorsLoader->IsLoaded(),
            [this] { m_creatorsLoader->LoadFirstTime(); });
}

void Tone3000View::ShowYourTonesTab()
{
    ShowTab(3, kYourTonesPage, m_savedScroll4, m_yourTonesLoader->IsLoaded(), [this] { ReloadYourTones(); });
}

void Tone3000View::LoadMoreIfNeeded()
{
    const int visibleBottom = m_scrollArea->getViewPositionY() + m_scrollArea->getViewHeight();
    if (m_page == kResultsPage)
        m_search->LoadMoreIfNeeded(visibleBottom);
    if (m_page == kYourTonesPage)
        m_yourTonesLoader->LoadMoreIfNeeded(visibleBottom);
}

void Tone3000View::HandleScroll()
{
    if (m_page == kResultsPage || m_page == kYourTonesPage)
        LoadMoreIfNeeded();
    PinListHeaders();
    PinModelsToolbar();
}

void Tone3000View::PinListHeaders()
{
    // The viewport moves the page it shows, so a list's top in the viewport's terms is its place on its page; the
    // lists of hidden pages rest.
    const int viewTop = m_scrollArea->getViewPositionY();
    const auto pin = [viewTop](t3kview::ToneList& list, bool shown, int listTop) {
        // How far the view's top lies below the list's top: a list at 600 with the view at 850
        // gets 250, and a list that starts below the view's top gets a negative number.
        list.PinHeader(shown ? viewTop - listTop : 0);
    };
    pin(*m_results, m_page == kResultsPage, 0);
    for (auto* list : { &m_discover->Trending(), &m_discover->Latest() })
        pin(*list, m_page == kDiscoverPage, list->getY());
    pin(m_yourTones->List(), m_page == kYourTonesPage, m_yourTones->List().getY());
}

void Tone3000View::paint(juce::Graphics& g)
{
    using namespace t3kview;
    // The constructor's setOpaque(true) promises that every pixel is painted, and this fill keeps
    // that promise.
    g.fillAll(t3b::colours::background);
    {
        juce::Graphics::ScopedSaveState state(g);
        // The stretch turns the round gradient, radius 450 around (640, 0), into an ellipse
        // reaching down to 490. The saved state ends with this block, so the footer isn't
        // stretched.
        g.addTransform(juce::AffineTransform::scale(1.0f, 1.0888889f));
        g.setGradientFill(juce::ColourGradient(t3b::colours::backgroundGlow, 640.0f, 0.0f, t3b::colours::background,
                                               1090.0f, 0.0f, true));
        g.fillRect(juce::Rectangle<float>(190.0f, 0.0f, 900.0f, 450.0f));
    }
    g.setColour(t3b::colours::footerFill);
    g.fillRect(0, 900, kDesignWidth, 32);
    g.setColour(t3b::colours::footerLine);
    g.fillRect(0, 900, kDesignWidth, 1);
    g.setColour(juce::Colour(0xFF6A6A6A));
    g.drawLine(1272.0f, 928.0f, 1276.0f, 924.0f, 1.0f);
    g.drawLine(1268.0f, 928.0f, 1276.0f, 920.0f, 1.0f);
    g.drawLine(1264.0f, 928.0f, 1276.0f, 916.0f, 1.0f);
}

bool Tone3000View::keyPressed(const juce::KeyPress& key)
{
    const auto modifiers = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier
                           | juce::ModifierKeys::altModifier | juce::ModifierKeys::commandModifier;
    // Escape counts only without modifiers; for other keys, false lets JUCE offer the key to the
    // parent.
    if (key.getKeyCode() != juce::KeyPress::escapeKey || key.getModifiers().testFlags(modifiers))
        return false;
    // Each press ends one thing, innermost first: on a tone page with a download running, Escape
    // cancels the download and leaves the page open; with none running it goes back to the list,
    // and from a list it closes the view.
    if (m_guidance.GetGuidancePanel() != nullptr)
        m_guidance.FinishGuidance(false);
    else if (m_downloads.IsDownloading())
        m_downloads.CancelDownload();
    else if (m_page == kAssetPage)
        GoBack();
    else
        CloseView();
    return true;
}

void Tone3000View::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (source == &m_client)
        UpdateConnection();
}
