#pragma once
#include "effects/library/BlockCompatibility.h"
#include "effects/library/BlockRecord.h"

namespace effects
{
// Rewrites one block dump saved under `firmware` for the connected `device`: every channel's values are
// translated into this device's numbering and the dump is built again (header, data, footer).
// 0 with the dump replaced, or kBlockLoadIncompatibleType (dump unchanged) when it cannot be converted.
juce::int32 ConvertBlockDump(const BlockFirmware& firmware, const BlockDeviceVersion& device, juce::MemoryBlock& dump);
}
