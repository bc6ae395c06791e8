#pragma once
#include "online/SiteFetcher.h"
#include "online/UpdateOffer.h"

namespace online
{
struct FeedOutcome
{
    bool read = false; // the feed was fetched and is XML
    juce::String error; // why not, when not read
    UpdateOffer offer;
};

// Fetches an update feed and its notes: the release notes when the feed names them, the end-of-life notes only
// for an end-of-life offer. Notes that cannot be fetched are empty. Blocking; worker threads only.
FeedOutcome ReadUpdateFeed(SiteFetcher& fetcher, const juce::URL& feed, const juce::String& urlKey);
}
