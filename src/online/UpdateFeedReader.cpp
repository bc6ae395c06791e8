/*
 * Fetches an update feed and then the notes it names, in at most three blocking requests through
 * one SiteFetcher. A feed that fails ends the work with an error, while notes that fail leave only
 * their own text empty.
 */
#include "online/UpdateFeedReader.h"
#include "app/Utf8Text.h"
#include "online/UpdateFeed.h"

namespace online
{
namespace
{
juce::String FetchNotes(SiteFetcher& fetcher, const NotesLink& link, const juce::String& fallback)
{
    juce::String fetched;
    // Without an address nothing is fetched, and NotesText answers with the fallback because the
    // url is empty.
    if (link.url.isNotEmpty())
    {
        const auto body = fetcher.Fetch(juce::URL(link.url));
        if (body.ok)
            fetched = app::TextFromUtf8(body.bytes.getData(), body.bytes.getSize());
        else
            return {};
    }
    return NotesText(link, fetched, fallback);
}
}

FeedOutcome ReadUpdateFeed(SiteFetcher& fetcher, const juce::URL& feed, const juce::String& urlKey)
{
    FeedOutcome outcome;
    const auto body = fetcher.Fetch(feed);
    if (!body.ok)
    {
        outcome.error = body.error;
        return outcome;
    }
    NotesLinks links;
    if (!ParseUpdateFeed(body.bytes, urlKey, outcome.offer, links))
    {
        outcome.error = "The update feed is not readable.";
        return outcome;
    }
    outcome.read = true;
    if (links.releaseNotes.present)
        outcome.offer.releaseNotes = FetchNotes(fetcher, links.releaseNotes, kNoReleaseNotes);
    // The parser reports this link for any feed that has one, so the flag is tested here, which
    // also saves the request.
    if (outcome.offer.eol && links.eolNotes.present)
        outcome.offer.eolNotes = FetchNotes(fetcher, links.eolNotes, kNoNotes);
    return outcome;
}
}
