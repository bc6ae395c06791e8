/*
 * Turns a controller's packed status word into display text.
 */
#include "footctrl/dialogs/ControllerStatusText.h"

namespace footctrl
{
juce::String ControllerStatusText(juce::uint32 word)
{
    if (word == 0)
        return "(not connected)";
    // The mask drops the beta bit: 0x4205 gives major 2 and minor 5, so "Version 2.05 beta".
    const auto major = static_cast<int>((word >> 8) & 0x3F);
    const auto minor = static_cast<int>(word & 0xFF);
    auto text = juce::String::formatted("Version %d.%0.2d", major, minor);
    if ((word & 0x4000) != 0)
        text << " beta";
    return text;
}
}
