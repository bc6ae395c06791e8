/*
 * Plays the browser with plain GET requests: OpenUrl records the address and, when follow is set,
 * starts a thread that fetches it and then the redirect's target. The threads use this object, so
 * the destructor joins them.
 */
#include "FakeBrowser.h"

namespace t3ktest
{
int fetch(const juce::String& url, juce::String& location, juce::String& body)
{
    juce::WebInputStream stream(juce::URL::createWithoutParsing(url), false);
    // No redirect is followed here, so the caller gets the redirect answer itself and its
    // Location.
    stream.withConnectionTimeout(5000).withNumRedirectsToFollow(0);
    if (!stream.connect(nullptr))
        return 0;
    location = stream.getResponseHeaders()["Location"];
    body = stream.readEntireStreamAsString();
    return stream.getStatusCode();
}

FakeBrowser::~FakeBrowser()
{
    join();
}

void FakeBrowser::join()
{
    for (auto& visit : m_visits)
        visit.join();
    m_visits.clear();
}

bool FakeBrowser::OpenUrl(const juce::String& url)
{
    if (failToOpen)
        return false;
    {
        std::lock_guard<std::mutex> guard(lock);
        opened.add(url);
    }
    if (follow)
        visit(url, true);
    return true;
}

void FakeBrowser::visit(const juce::String& url, bool followRedirect)
{
    m_visits.emplace_back([this, url, followRedirect] {
        juce::String location, body;
        fetch(url, location, body);
        if (followRedirect && location.isNotEmpty())
        {
            juce::String ignored;
            fetch(location, ignored, body);
            // Taken only after the fetch, so landed lists an address once that visit is over,
            // whatever its status.
            std::lock_guard<std::mutex> guard(lock);
            landed.add(location);
        }
    });
}
}
