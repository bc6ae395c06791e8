/*
 * Runs one update check on its own thread: the site address from the settings leads to the feed
 * address, the feed is fetched and parsed, and the offer is classified against the versions given
 * to Start. Inputs and results are plain members without a lock, so they are written or read from
 * outside only while the thread is not running.
 */
#include "online/LUMAutoUpdateThread.h"
#include "online/UpdateFeedReader.h"
#include "online/UpdateSite.h"

namespace online
{
LUMAutoUpdateThread::LUMAutoUpdateThread() : juce::Thread("LUMAutoUpdateThread") {}

LUMAutoUpdateThread::~LUMAutoUpdateThread()
{
    // Must come before the wait, which has no time limit.
    Cancel();
    // Bounded: the fetch in flight ends when cancelled, and the thread checks for the stop between fetches.
    waitForThreadToExit(-1);
}

void LUMAutoUpdateThread::Start(juce::uint32 appId, juce::PropertySet* settings, const VersionTriple& appVersion,
                                const VersionTriple& firmwareVersion, const juce::String& urlKey)
{
    if (isThreadRunning())
        return;
    m_appId = appId;
    m_settings = settings;
    m_appVersion = appVersion;
    m_firmwareVersion = firmwareVersion;
    m_urlKey = urlKey;
    // Cleared before the thread starts, so an early return from run() cannot show the previous
    // check's outcome.
    m_result = kCheckNotNewer;
    m_done = false;
    m_props = {};
    m_error.clear();
    startThread();
}

void LUMAutoUpdateThread::Cancel()
{
    // Signalled before the fetcher is stopped, so a fetch that ends early returns to a run() that
    // already sees the request.
    signalThreadShouldExit();
    m_fetcher.Stop();
}

void LUMAutoUpdateThread::run()
{
    if (threadShouldExit())
        return;
    juce::String error;
    const auto root = SiteRoot(m_settings != nullptr ? m_settings->getValue(kUpdateSiteKey) : juce::String(), error);
    const auto feed = root.has_value() ? FeedUrl(*root, m_appId) : std::nullopt;
    if (!feed.has_value())
    {
        m_error = root.has_value() ? juce::String("This application has no update feed.") : error;
        return;
    }
    auto outcome = ReadUpdateFeed(m_fetcher, *feed, m_urlKey);
    // A stop during the notes fetches still leaves read true, so the exit flag is tested as well.
    if (!outcome.read || threadShouldExit())
    {
        m_error = outcome.read ? juce::String("The check was stopped.") : outcome.error;
        return;
    }
    // Classified before the move below, which may empty the offer.
    m_result = ClassifyOffer(outcome.offer, m_appVersion, m_firmwareVersion);
    m_props = std::move(outcome.offer);
    m_done = true;
}
}
