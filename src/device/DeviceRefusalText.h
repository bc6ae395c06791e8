#pragma once
#include <juce_core/juce_core.h>

namespace device
{
// What the player reads when the device refused the data an operation sent: what it said and what to do.
juce::String DeviceRefusalText(const juce::String& operationName, juce::uint32 refusalCode);
}
