#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// With NAM support a preset holds at most two amp blocks and two NAM blocks, never two amps with a NAM.
bool CanInsertBlockWith(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds, bool namSupported);
}
