#pragma once
#include "device/FcRecords.h"

namespace footctrl
{
// What a paste writes, as the player names it: "layout"/"layouts", or "switch"/"switches", and where they are
// (" of layout 4", or nothing).
struct PastedItems
{
    juce::String one;
    juce::String many;
    juce::String where;
};

inline PastedItems PastedLayouts()
{
    return { "layout", "layouts", {} };
}

// What the player is told of a paste that stopped at a layout or switch the device did not take: where it stopped,
// and, when it was to write several, which were stored and which not; then again, what to do next. Pure logic.
juce::String PasteCutShortText(const device::FcPasteOutcome& outcome, const PastedItems& items,
                               const juce::String& again);
}
