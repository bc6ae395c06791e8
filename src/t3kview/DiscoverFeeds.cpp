/*
 * Fills the Discover page's trending and latest lists from two separate requests. Each load clears
 * its list, shows it as loading and lays out the page, then ShowFeed turns the reply into tones,
 * an empty text or an error. Each feed has its own scope, so reloading one leaves the other's
 * reply on its way.
 */
#include "t3kview/DiscoverFeeds.h"
#include "t3k/Errors.h"
#include "t3kview/DiscoverPage.h"
#include "t3kview/SearchBar.h"

namespace t3kview
{
namespace
{
juce::Array<t3k::Tone> NamOnly(const juce::Array<t3k::Tone>& tones)
{
    // Keeps the order of the reply. The comparison is exact, so only a lower-case "nam" passes.
    juce::Array<t3k::Tone> kept;
    for (const auto& tone : tones)
        if (tone.format == "nam")
            kept.add(tone);
    return kept;
}

// Shows a feed's reply in its list: the NAM tones, the empty text or the failure.
void ShowFeed(ToneList& list, const t3k::Result<juce::Array<t3k::Tone>>& result, const juce::String& operation,
              const juce::String& emptyText)
{
    // Loading ends whatever the outcome.
    list.loading = false;
    if (!result.value)
        list.errorText = t3k::describeError(result.status, result.message, operation);
    else
    {
        const auto kept = NamOnly(*result.value);
        // Tested after filtering: a reply holding only other formats shows the empty text, just
        // like a reply without tones.
        if (kept.isEmpty())
            list.message = emptyText;
        else
            list.AddTones(kept);
    }
    list.Layout();
}
}

DiscoverFeeds::DiscoverFeeds(const OnePageLinks& links, DiscoverPage& page) : m_links(links), m_page(page) {}

void DiscoverFeeds::LoadTrending()
{
    if (!m_links.isConnected())
        return;
    // A trending reply for the previous gear is dropped and cannot land in the list cleared below.
    m_trendingScope = t3k::AsyncScope();
    // Read once, so the page's label and the empty text name the same gear.
    const auto gearLabel = m_links.bar.GetGearLabel();
    m_page.SetGearLabel(gearLabel);
    auto& list = m_page.Trending();
    list.Clear();
    list.SetLoading(true);
    m_page.Layout();
    // Built now and captured by value, so it names the gear that was asked for: a label "Amp"
    // gives "No trending Amp tones."
    const auto emptyText =
        gearLabel.isEmpty() ? juce::String("No trending tones.") : "No trending " + gearLabel + " tones.";
    m_links.client.trendingTones(m_links.bar.GetGearKey(),
                                 m_trendingScope.wrap([this, emptyText](t3k::Result<juce::Array<t3k::Tone>> result) {
                                     ShowFeed(m_page.Trending(), result, "Loading trending tones", emptyText);
                                     // ShowFeed has laid out only the list; the page around it
                                     // follows.
                                     m_page.Layout();
                                     m_links.onShown();
                                 }));
}

void DiscoverFeeds::LoadLatest()
{
    // Without a connection the list keeps what it shows.
    if (!m_links.isConnected())
        return;
    m_latestScope = t3k::AsyncScope();
    auto& list = m_page.Latest();
    list.Clear();
    list.SetLoading(true);
    m_page.Layout();
    m_links.client.latestTones(m_latestScope.wrap([this](t3k::Result<juce::Array<t3k::Tone>> result) {
        ShowFeed(m_page.Latest(), result, "Loading latest tones", "No new tones.");
        m_page.Layout();
        m_links.onShown();
    }));
}

void DiscoverFeeds::LoadFirstTime()
{
    // Both feeds load side by side, and their replies may come in either order.
    m_loaded = true;
    LoadTrending();
    LoadLatest();
}

void DiscoverFeeds::Reset()
{
    // Both scopes are replaced before the lists are emptied, so no reply under way can fill them
    // again.
    m_trendingScope = t3k::AsyncScope();
    m_latestScope = t3k::AsyncScope();
    m_loaded = false;
    m_page.Trending().Clear();
    m_page.Latest().Clear();
    m_page.Layout();
}
}
