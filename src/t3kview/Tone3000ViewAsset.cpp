/*
 * Opens a tone's page in the scroll area, fills it from the service and takes it away again.
 * OpenAsset shows what the list row already knows, then asks for the models; OnToneWithModels
 * completes the page when the reply comes. GoBack and SearchFromTag both switch to another page
 * first and leave the teardown to CloseAsset. m_assetPage is null while no tone is open, so the
 * handlers that can run late test it.
 */
#include "t3b/AssetPageModels.h"
#include "t3b/GearTable.h"
#include "t3k/Errors.h"
#include "t3kview/ScrollArea.h"
#include "t3kview/SearchBar.h"
#include "t3kview/Tone3000View.h"
#include "t3kview/ToneList.h"
#include "t3kview/ToneSearch.h"

void Tone3000View::OpenAsset(const t3k::Tone& tone)
{
    const int areaWidth = m_scrollArea->getWidth();
    m_preview.HidePreview();
    m_returnPage = ReturnPageFor(m_page);
    // The reply handler does not compare tone ids. It relies on each opened tone having a scope of
    // its own.
    m_assetScope = t3k::AsyncScope();

    auto page = std::make_unique<t3b::AssetPage>();
    page->SetImageLoader(&m_imageLoader);
    page->client = &m_client;
    page->launcher = &m_launcher;
    // The viewport must let go of the old page before the assignment below destroys it.
    if (m_assetPage != nullptr && m_scrollArea->getViewedComponent() == m_assetPage.get())
        m_scrollArea->setViewedComponent(nullptr, false);
    m_assetPage = std::move(page);
    m_assetPage->onSearchTag = [this](const juce::String& tag) { SearchFromTag(tag); };
    // An audition needs the host's device; with no host the page's Audition buttons stay greyed.
    if (listener != nullptr)
        m_assetPage->onAudition = [this](const t3k::Model& model) { m_guidance.ShowAuditionGuidance(model); };
    m_assetPage->onInstall = [this](const juce::Array<t3k::Model>& models) { m_downloads.InstallModels(models); };
    m_assetPage->onLayoutChanged = [this] { HandleScroll(); };
    m_assetPage->onNotice = [this](const juce::String& notice) { m_searchBar->GetAnnouncer().Announce(notice); };
    m_assetPage->setSize(areaWidth - 14, 100);
    m_assetPage->SetTone(tone);

    // Read after SetTone and setSize, because the breadcrumb is aligned with the right edge of the
    // laid-out panel.
    const auto& models = m_assetPage->GetModelsPanel();
    m_searchBar->SetBreadcrumb(
        juce::StringArray("Home", "Browse", t3k::formatLabel(tone.format), t3b::GearDisplayName(tone.gear)),
        models.getRight());
    ShowPage(kAssetPage);
    m_scrollArea->setViewPosition(0, 0);
    m_client.getToneWithModels(tone.id, m_assetScope.wrap([this](t3k::Result<t3k::ToneWithModels> result) {
        OnToneWithModels(std::move(result));
    }));
}

// On failure the page keeps the tone it was opened with and the panel shows the error. Either way
// the layout comes first, since the Back alignment and the pinned toolbar are both worked out from
// the panel's new bounds.
void Tone3000View::OnToneWithModels(t3k::Result<t3k::ToneWithModels> result)
{
    if (m_assetPage == nullptr)
        return;
    auto& panel = m_assetPage->GetModelsPanel();
    if (!result.value)
    {
        panel.SetMessage(t3k::describeError(result.status, result.message, "Loading the models"));
        m_assetPage->Layout();
    }
    else
    {
        m_assetPage->SetTone(result.value->tone);
        panel.SetModels(result.value->models);
        m_assetPage->Layout();
    }
    AlignBackWithModels();
    HandleScroll();
}

void Tone3000View::AlignBackWithModels()
{
    if (m_assetPage != nullptr)
        m_searchBar->SetBackRight(m_assetPage->GetModelsPanel().getRight());
}

void Tone3000View::CloseAsset()
{
    if (m_assetPage == nullptr)
        return;
    // OnToneWithModels would find no page from here on, so the request's scope is given up with
    // it.
    m_assetScope = t3k::AsyncScope();
    if (m_scrollArea->getViewedComponent() == m_assetPage.get())
        m_scrollArea->setViewedComponent(nullptr, false);
    m_assetPage->setVisible(false);
    m_closedPages.push_back(std::move(m_assetPage));
    // A handler of the page's own children may be on the stack: the page goes once the loop has left it.
    juce::MessageManager::callAsync([view = juce::Component::SafePointer<Tone3000View>(this)] {
        if (view != nullptr)
            view->m_closedPages.clear();
    });
}

// The saved scroll offset is applied after ShowPage, when the viewport holds the page the offset
// belongs to. With no connection no page is chosen here and the tone is only closed.
void Tone3000View::GoBack()
{
    if (m_connected)
    {
        if (m_returnPage == kDiscoverPage)
        {
            ShowPage(kDiscoverPage);
            m_scrollArea->setViewPosition(0, m_savedScroll1);
        }
        else if (m_returnPage == kYourTonesPage)
        {
            ShowPage(kYourTonesPage);
            m_scrollArea->setViewPosition(0, m_savedScroll4);
        }
        else
        {
            ShowPage(kResultsPage);
            m_scrollArea->setViewPosition(0, m_savedScroll0);
        }
    }
    CloseAsset();
}

// Reached from the open page's own onSearchTag, so that page is still on the call stack here.
// CloseAsset parks it instead of deleting it.
void Tone3000View::SearchFromTag(const juce::String& tag)
{
    m_searchBar->SetTab(0);
    m_searchBar->SetQuery(tag);
    m_searchBar->GetField().repaint();
    m_savedScroll0 = 0;
    // The tab starts the first search itself; later ones start here.
    const bool searchedBefore = m_search->HasRun();
    ShowSearchTab();
    CloseAsset();
    if (searchedBefore)
        NewSearch();
}

void Tone3000View::PinModelsToolbar()
{
    if (m_page != kAssetPage || m_assetPage == nullptr)
        return;
    auto& panel = m_assetPage->GetModelsPanel();
    auto& box = panel.GetBox();
    auto& toolbar = panel.GetToolbar();
    // The box's top is the sum of two positions because the box lies inside the panel and the
    // panel inside the page.
    const int offset = t3b::ToolbarOffset(m_scrollArea->getViewPositionY(), panel.getY() + box.getY(), box.getHeight());
    toolbar.setTopLeftPosition(0, offset);
    // Offset 0 is the toolbar's resting place and 1 or more means it has moved down the box. This
    // runs on every scroll, so the toolbar is repainted only when that state flips.
    const bool stuck = offset >= 1;
    if (toolbar.stuck != stuck)
    {
        toolbar.stuck = stuck;
        toolbar.repaint();
    }
    toolbar.toFront(false);
}

void Tone3000View::WireToneList(t3kview::ToneList& list)
{
    list.SetImageLoader(&m_imageLoader);
    list.onOpenTone = [this](const t3k::Tone& tone) { OpenAsset(tone); };
    list.onArtHover = [this](t3kview::ToneRow& row, bool overArt) { m_preview.SetHoveredRow(row, overArt); };
}
