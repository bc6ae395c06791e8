#pragma once
#include <juce_core/juce_core.h>

namespace comm
{
// The device's name for a non-zero result code of an acknowledgement ("Bad image checksum" for 19); codes the
// device does not name give "Unknown error" with the code.
juce::String DeviceStatusText(juce::uint32 code);
// Whether the device names the code.
bool IsNamedDeviceStatus(juce::uint32 code);
}
