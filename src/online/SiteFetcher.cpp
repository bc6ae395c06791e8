#include "online/SiteFetcher.h"

namespace online
{
SiteFetcher::Body SiteFetcher::Fetch(const juce::URL& url, juce::int64 maxBytes)
{
    // Built around the address: assigning a URL copies its empty post data through a null pointer.
    net::HttpRequest request { url, "GET", {}, {} };
    request.timeoutMs = m_timeoutMs;
    request.maxResponseBytes = maxBytes;
    auto response = m_http.perform(request);
    Body body;
    if (response.status >= 200 && response.status < 300)
    {
        body.ok = true;
        body.bytes = std::move(response.body);
    }
    else if (response.status == 0)
        body.error = response.error;
    else
        body.error = "The update site answered " + juce::String(response.status) + ".";
    return body;
}
}
