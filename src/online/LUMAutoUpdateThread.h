#pragma once
#include "online/OfferClassification.h"
#include "online/SiteFetcher.h"

namespace online
{
// Reads an application's update feed off the message thread and classifies the offer. The owner polls
// isThreadRunning() and reads the outcome once the thread has ended; it never deletes a running one.
class LUMAutoUpdateThread : public juce::Thread
{
public:
    LUMAutoUpdateThread();
    // Stops the check (its fetch is ended at once) and waits for it.
    ~LUMAutoUpdateThread() override;

    // Ignored while a check runs. settings holds the site address (kUpdateSiteKey) and is not owned.
    void Start(juce::uint32 appId, juce::PropertySet* settings, const VersionTriple& appVersion,
               const VersionTriple& firmwareVersion, const juce::String& urlKey);
    // Asks the check to end and ends its fetch in flight; any thread. A stopped thread is not started again.
    void Cancel();

    // The outcome, valid once the thread has ended.
    int m_result = kCheckNotNewer;
    bool m_done = false; // a feed was read
    UpdateOffer m_props;
    juce::String m_error; // why no feed was read

private:
    void run() override;

    juce::uint32 m_appId = 0;
    juce::PropertySet* m_settings = nullptr;
    VersionTriple m_appVersion;
    VersionTriple m_firmwareVersion;
    juce::String m_urlKey;
    SiteFetcher m_fetcher;
};
}
