// Feeds arbitrary bytes through the firmware feed reader for the Kestrel and the offer's evaluation.
#include "online/FirmwareEvaluation.h"
#include "online/FirmwareFeed.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const juce::MemoryBlock text(data, size);
    online::FirmwareUpdateInfo offer;
    online::NotesLinks links;
    const auto parsed = online::ParseFirmwareFeed(text, 16, offer, links);
    // Only a matching product fills the offer.
    if (parsed != online::FirmwareFeedParse::kOffer
        && (offer.modelId != 0 || offer.major != 0 || !offer.files.isEmpty() || links.releaseNotes.present))
        std::abort();
    const auto code = online::EvaluateFirmwareOffer(offer, online::NormaliseInstalledFirmware(16, 0x40 + 33, 2));
    if (code < online::kFirmwareCurrent || code > online::kFirmwareManual)
        std::abort();
    return 0;
}
