#pragma once
#include "device/FcRecords.h"

namespace footctrl
{
// What the player is told of a layout paste that stopped at a layout the device did not take: where it stopped,
// and, when it was to write several layouts, which were stored and which not; then again, what to do next. Pure
// logic.
juce::String LayoutPasteCutShortText(const device::FcLayoutPasteOutcome& outcome, const juce::String& again);
}
