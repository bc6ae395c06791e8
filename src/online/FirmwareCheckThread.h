#pragma once
#include "online/FirmwareFeedReader.h"

namespace online
{
// Reads the firmware feed for one device model off the message thread. The owner polls isThreadRunning() and
// reads the outcome once the thread has ended; it never deletes a running one.
class FirmwareCheckThread : public juce::Thread
{
public:
    FirmwareCheckThread();
    // Stops the check (its fetch is ended at once) and waits for it.
    ~FirmwareCheckThread() override;

    // Ignored while a check runs. settings holds the site address (kUpdateSiteKey) and is not owned.
    void Start(juce::uint32 modelId, juce::PropertySet* settings);
    // Asks the check to end and ends its fetch in flight; any thread.
    void Cancel();

    // The outcome, valid once the thread has ended; its error tells why the feed was not read.
    FirmwareFeedOutcome m_outcome;

private:
    void run() override;

    juce::uint32 m_modelId = 0;
    juce::PropertySet* m_settings = nullptr;
    SiteFetcher m_fetcher;
};
}
