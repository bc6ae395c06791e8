#pragma once
#include "online/FirmwareUpdateInfo.h"
#include "online/SiteFetcher.h"

namespace online
{
// Largest firmware file taken from the site.
constexpr juce::int64 kMaxFirmwareBytes = juce::int64(64) << 20;

struct FirmwareFeedOutcome
{
    bool read = false; // the feed was fetched and is XML
    bool offered = false; // it holds an offer for the model
    juce::String error; // why not read
    FirmwareUpdateInfo offer;
};

// The firmware feed under the site root.
juce::URL FirmwareFeedUrl(const juce::URL& root);

// Fetches the firmware feed and the notes of the model's offer: the release notes when the feed names them,
// the end-of-life notes only for an end-of-life offer. Notes that cannot be fetched are empty. Blocking; worker
// threads only.
FirmwareFeedOutcome ReadFirmwareFeed(SiteFetcher& fetcher, const juce::URL& feed, juce::uint32 modelId);
}
