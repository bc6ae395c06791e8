// Feeds arbitrary bytes through the software update feed reader and the notes rule.
#include "online/UpdateFeed.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const juce::MemoryBlock text(data, size);
    online::UpdateOffer offer;
    online::NotesLinks links;
    const bool parsed = online::ParseUpdateFeed(text, {}, offer, links);
    // A text that is not XML changes nothing.
    if (!parsed && (offer.major != 0 || offer.url.isNotEmpty() || links.releaseNotes.present))
        std::abort();
    const auto notes = online::NotesText(links.releaseNotes, offer.url, online::kNoReleaseNotes);
    if (notes.contains("<html"))
        std::abort();
    return 0;
}
