#pragma once
#include "online/FirmwareUpdateInfo.h"
#include "online/UpdateFeed.h"

namespace online
{
// Reads the firmware feed's text into the offer for one device model: every "PRODUCT" whose "modelID" matches
// the model in its low 16 bits and that has a "VERSION" overwrites the fields it names, and the zip assets of
// all of them are appended. The notes links are those of the last matching product that names them; the
// end-of-life link only while the offer is end of life. A text that is not XML changes nothing.
enum class FirmwareFeedParse
{
    kNotXml,
    kNoOffer,
    kOffer
};
FirmwareFeedParse ParseFirmwareFeed(const juce::MemoryBlock& text, juce::uint32 modelId, FirmwareUpdateInfo& offer,
                                    NotesLinks& links);
}
