#pragma once
#include "device/DeviceRecords.h"

namespace device
{
// Fills a block-state record from a command-1 reply payload: 80 bytes as they are, the older 56-byte
// layout widened field by field, any other length left zeroed. out is zeroed first.
void ConvertBlockStatePayload(const juce::uint8* payload, size_t length, BlockStateRecord& out);
}
