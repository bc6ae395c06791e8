#pragma once
#include "comm/wire/DumpRecords.h"
#include <juce_core/juce_core.h>
#include <cstdint>

namespace comm
{
// The display name of a model from the maker's table (ids 0-8, 10, 16, 17, 18, 20, 21); false when
// the model has no row.
bool LookUpDeviceModelName(uint32_t model, juce::String& name);

// The device's display name and firmware text from its firmware-version record and, when known, its
// information record (memory size 1024 marks the " mk II" edition of the Kestrel). Returns true when
// the model has a table row; otherwise the name is "Device Id <model>".
bool DescribeDeviceModel(const FirmwareVersionInfo& version, juce::String& name, juce::String& firmwareText,
                         const DeviceInfoRecord* info = nullptr);

// Whether a file made for model a can be used with model b; needsConversion is set when they differ.
bool AreModelsCompatible(uint8_t a, uint8_t b, bool& needsConversion);
}
