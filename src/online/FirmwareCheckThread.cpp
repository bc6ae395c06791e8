/*
 * Reads the firmware feed for one model on a thread and leaves the result in m_outcome. The fields
 * are not locked: Start writes them before the thread runs, and the owner reads the outcome after
 * it has ended. The settings are read on the thread, so they must live until then.
 */
#include "online/FirmwareCheckThread.h"
#include "online/UpdateSite.h"

namespace online
{
FirmwareCheckThread::FirmwareCheckThread() : juce::Thread("FirmwareCheckThread") {}

FirmwareCheckThread::~FirmwareCheckThread()
{
    Cancel();
    // Bounded: the fetch in flight ends when cancelled, and the thread checks for the stop between fetches.
    waitForThreadToExit(-1);
}

void FirmwareCheckThread::Start(juce::uint32 modelId, juce::PropertySet* settings)
{
    if (isThreadRunning())
        return;
    m_modelId = modelId;
    m_settings = settings;
    m_outcome = {};
    startThread();
}

void FirmwareCheckThread::Cancel()
{
    // The flag goes up first, so run sees the stop as soon as its fetch returns.
    signalThreadShouldExit();
    m_fetcher.Stop();
}

void FirmwareCheckThread::run()
{
    if (threadShouldExit())
        return;
    juce::String error;
    const auto root = SiteRoot(m_settings != nullptr ? m_settings->getValue(kUpdateSiteKey) : juce::String(), error);
    if (!root.has_value())
    {
        m_outcome.error = error;
        return;
    }
    auto outcome = ReadFirmwareFeed(m_fetcher, FirmwareFeedUrl(*root), m_modelId);
    // A feed read in full is still discarded after a stop; a failed read keeps its own error.
    if (outcome.read && threadShouldExit())
        outcome = { false, false, "The check was stopped.", {} };
    m_outcome = std::move(outcome);
}
}
