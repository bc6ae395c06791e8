#pragma once
#include <juce_core/juce_core.h>

namespace footctrl
{
// What a foot controller's status word reads as: "(not connected)" for 0, else its firmware "Version 2.05" from
// bits 8 to 13 (major) and 0 to 7 (minor), with " beta" when bit 14 is set; higher bits say nothing.
juce::String ControllerStatusText(juce::uint32 word);
}
