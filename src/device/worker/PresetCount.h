#pragma once
#include "comm/wire/DumpRecords.h"

namespace device
{
// The number of presets the name jobs read, by the device's model byte and firmware; the device's own
// count (memorySize, 0 when unknown) decides for the Kestrel and unknown models.
juce::uint32 NameJobPresetCount(const comm::FirmwareVersionInfo& facts, juce::uint32 memorySize);
}
