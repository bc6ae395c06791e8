#pragma once
#include "net/Http.h"

namespace online
{
// Largest feed or notes text taken from the site.
constexpr juce::int64 kMaxFeedBytes = 1024 * 1024;
// How long the site may take to answer one request.
constexpr int kSiteTimeoutMs = 10000;

// Fetches texts from the maker's site for one check: bounded in time and size, and only a 2xx answer counts as
// a body (an error page is never read as a feed or notes).
class SiteFetcher
{
public:
    struct Body
    {
        bool ok = false;
        juce::MemoryBlock bytes;
        juce::String error; // set when not ok
    };

    explicit SiteFetcher(int timeoutMs = kSiteTimeoutMs) : m_timeoutMs(timeoutMs) {}

    // Blocking; worker threads only.
    Body Fetch(const juce::URL& url, juce::int64 maxBytes = kMaxFeedBytes);
    // Ends a fetch in flight and refuses later ones; any thread.
    void Stop() { m_http.shutdown(); }

private:
    int m_timeoutMs;
    net::Http m_http;
};
}
