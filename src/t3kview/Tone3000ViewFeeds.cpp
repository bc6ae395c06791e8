/*
 * Loads the two feeds of the discover page, trending and latest. Each loader clears its list,
 * shows it as loading and sends a request in its own scope, so reloading one feed leaves the
 * other's reply alone. ShowFeed then puts the tones, the empty text or the error into the list.
 */
#include "t3kview/DiscoverPage.h"
#include "t3kview/Tone3000View.h"
#include "t3k/Errors.h"
#include "t3kview/SearchBar.h"

namespace
{
juce::Array<t3k::Tone> NamOnly(const juce::Array<t3k::Tone>& tones)
{
    juce::Array<t3k::Tone> kept;
    for (const auto& tone : tones)
        if (tone.format == "nam")
            kept.add(tone);
    return kept;
}

// Shows a feed's reply in its list: the NAM tones, the empty text or the failure.
void ShowFeed(t3kview::ToneList& list, const t3k::Result<juce::Array<t3k::Tone>>& result, const juce::String& operation,
              const juce::String& emptyText)
{
    list.loading = false;
    if (!result.value)
        list.errorText = t3k::describeError(result.status, result.message, operation);
    else
    {
        const auto kept = NamOnly(*result.value);
        // Tested after the filter: a reply with tones but none in the "nam" format also shows the
        // empty text.
        if (kept.isEmpty())
            list.message = emptyText;
        else
            list.AddTones(kept);
    }
    list.Layout();
}
}

void Tone3000View::LoadTrending()
{
    if (!m_connected)
        return;
    m_trendingScope = t3k::AsyncScope();
    const auto gearLabel = m_searchBar->GetGearLabel();
    m_discover->SetGearLabel(gearLabel);
    auto& list = m_discover->Trending();
    list.Clear();
    list.SetLoading(true);
    m_discover->Layout();
    // The text is built now and captured by value, because the gear in the bar may have changed
    // when the reply comes. With the label "Amp" it reads "No trending Amp tones."
    const auto emptyText =
        gearLabel.isEmpty() ? juce::String("No trending tones.") : "No trending " + gearLabel + " tones.";
    m_client.trendingTones(m_searchBar->GetGearKey(),
                           m_trendingScope.wrap([this, emptyText](t3k::Result<juce::Array<t3k::Tone>> result) {
                               ShowFeed(m_discover->Trending(), result, "Loading trending tones", emptyText);
                               // New rows change the list's height and can move the other list, so
                               // the page is laid out before HandleScroll pins the headers by
                               // their positions.
                               m_discover->Layout();
                               HandleScroll();
                           }));
}

void Tone3000View::LoadLatest()
{
    if (!m_connected)
        return;
    m_latestScope = t3k::AsyncScope();
    auto& list = m_discover->Latest();
    list.Clear();
    list.SetLoading(true);
    m_discover->Layout();
    m_client.latestTones(m_latestScope.wrap([this](t3k::Result<juce::Array<t3k::Tone>> result) {
        ShowFeed(m_discover->Latest(), result, "Loading latest tones", "No new tones.");
        m_discover->Layout();
        HandleScroll();
    }));
}
