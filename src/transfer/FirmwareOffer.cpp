/*
 * Decides whether a firmware offer is shown, and keeps the two memories behind that decision: the
 * last fetched offer with its time, and the list of versions the player chose to skip.
 * RememberSkippedOffer writes the entries that DecideOfferShown reads.
 */
#include "transfer/FirmwareOffer.h"
#include "online/FirmwareEvaluation.h"

namespace transfer
{
bool FirmwareOfferCache::Holds(juce::uint16 model, juce::uint32 nowMs) const
{
    // Unsigned subtraction stays right when the millisecond counter wraps: stored at 4294967000
    // and asked at 704, the age is 1000. At exactly kLifetimeMs the offer has expired.
    return m_valid && m_model == model && nowMs - m_time < kLifetimeMs;
}

void FirmwareOfferCache::Store(juce::uint16 model, juce::uint32 nowMs, const online::FirmwareUpdateInfo& offer)
{
    m_valid = true;
    m_model = model;
    m_time = nowMs;
    m_offer = offer;
}

bool DecideOfferShown(const OfferDecision& decision, const std::vector<SkipEntry>& skipList, bool shownBefore)
{
    int status = decision.status;
    if (decision.force && status == online::kFirmwareCurrent)
        status = decision.offerHasModel ? online::kFirmwareInstallable : online::kFirmwareCurrent;
    switch (status)
    {
        case online::kFirmwareCurrent: return false;
        case online::kFirmwareManual: return true;
        case online::kFirmwareInstallable:
            // The first entry of the model decides. With 33.02 skipped, a latest version of 33.02
            // or 33.01 leaves the display as it was, while 33.03 is shown.
            for (const auto& entry : skipList)
                if (entry.model == decision.model)
                    return (entry.major > decision.latestMajor
                            || (entry.major == decision.latestMajor && entry.revision >= decision.latestRevision))
                               ? shownBefore
                               : true;
            return true;
        default: return shownBefore;
    }
}

void RememberSkippedOffer(std::vector<SkipEntry>& skipList, int model, int major, int revision, bool ticked)
{
    if (!ticked)
    {
        RemoveSkipEntriesOf(skipList, model);
        return;
    }
    // An existing entry is changed in place, which keeps one entry per model; a second one behind
    // it would never be reached by DecideOfferShown.
    for (auto& entry : skipList)
        if (entry.model == model)
        {
            entry.major = major;
            entry.revision = revision;
            return;
        }
    skipList.push_back({ model, major, revision });
}

juce::String MultiFileSummary(const juce::String& deviceName, juce::uint32 major, juce::uint32 revision, int files)
{
    return deviceName + juce::String::formatted(" firmware %d.%02d contains %d ", (int) major, (int) revision, files)
           + (files == 1 ? "file." : "files. Install them in order.");
}
}
