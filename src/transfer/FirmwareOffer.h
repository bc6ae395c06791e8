#pragma once
#include "online/FirmwareUpdateInfo.h"
#include "transfer/SkipList.h"
#include <vector>

namespace transfer
{
// The last offer the firmware feed gave, for one model: a check of that model within kLifetimeMs of the fetch
// takes it without asking the site again; a successful fetch of any model replaces it.
class FirmwareOfferCache
{
public:
    static constexpr juce::uint32 kLifetimeMs = 1800000;

    // Times are millisecond readings compared by unsigned subtraction.
    bool Holds(juce::uint16 model, juce::uint32 nowMs) const;
    void Store(juce::uint16 model, juce::uint32 nowMs, const online::FirmwareUpdateInfo& offer);
    const online::FirmwareUpdateInfo& GetOffer() const { return m_offer; }

private:
    bool m_valid = false;
    juce::uint16 m_model = 0;
    juce::uint32 m_time = 0;
    online::FirmwareUpdateInfo m_offer;
};

// Whether the tool shows the offer after a check whose evaluation gave status (online::FirmwareCheckCode):
// an installable offer is hidden while the model's skip entry is at or above the latest version; an offer the
// tool cannot install is always told; other statuses keep what was shown. force (the player asked for the
// offer again) shows any offer that names a model.
struct OfferDecision
{
    int status = 0;
    bool force = false;
    bool offerHasModel = false;
    int model = 0;
    int latestMajor = 0;
    int latestRevision = 0;
};
bool DecideOfferShown(const OfferDecision& decision, const std::vector<SkipEntry>& skipList, bool shownBefore);

// Cancel on the offer panel: ticked, the model's entry becomes (major, revision); unticked, it goes.
void RememberSkippedOffer(std::vector<SkipEntry>& skipList, int model, int major, int revision, bool ticked);

// The line under the multi-file panel's heading: "<name> firmware 33.02 contains 3 files. Install them in order."
juce::String MultiFileSummary(const juce::String& deviceName, juce::uint32 major, juce::uint32 revision, int files);
}
