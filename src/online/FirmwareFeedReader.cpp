/*
 * Turns the address of the firmware feed into one offer for a device model: the feed is fetched
 * and parsed, then each notes link the parser hands back costs one more blocking request. All
 * requests share the caller's SiteFetcher, so stopping it from another thread ends the whole
 * sequence early.
 */
#include "online/FirmwareFeedReader.h"
#include "app/Utf8Text.h"
#include "online/FirmwareFeed.h"

namespace online
{
namespace
{
juce::String FetchFirmwareNotes(SiteFetcher& fetcher, const NotesLink& link, const juce::String& fallback)
{
    // A link without an address costs no request and gets the fixed text, while a failed fetch
    // below gives an empty one.
    if (link.url.isEmpty())
        return fallback;
    const auto body = fetcher.Fetch(juce::URL(link.url));
    if (!body.ok)
        return {};
    return NotesText(link, app::TextFromUtf8(body.bytes.getData(), body.bytes.getSize()), fallback);
}
}

juce::URL FirmwareFeedUrl(const juce::URL& root)
{
    return root.getChildURL("rss/firmware/firmware.xml");
}

FirmwareFeedOutcome ReadFirmwareFeed(SiteFetcher& fetcher, const juce::URL& feed, juce::uint32 modelId)
{
    FirmwareFeedOutcome outcome;
    const auto body = fetcher.Fetch(feed);
    if (!body.ok)
    {
        outcome.error = body.error;
        return outcome;
    }
    NotesLinks links;
    const auto parsed = ParseFirmwareFeed(body.bytes, modelId, outcome.offer, links);
    if (parsed == FirmwareFeedParse::kNotXml)
    {
        outcome.error = "The firmware feed is not readable.";
        return outcome;
    }
    // Set before the notes are fetched, so notes that fail still leave the feed counted as read.
    outcome.read = true;
    outcome.offered = parsed == FirmwareFeedParse::kOffer;
    if (links.releaseNotes.present)
        outcome.offer.releaseNotes = FetchFirmwareNotes(fetcher, links.releaseNotes, kNoReleaseNotes);
    if (links.eolNotes.present)
        outcome.offer.eolNotes = FetchFirmwareNotes(fetcher, links.eolNotes, kNoNotes);
    return outcome;
}
}
