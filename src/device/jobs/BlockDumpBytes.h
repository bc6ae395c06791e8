#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>
#include <vector>

namespace device::jobs
{
constexpr size_t kMaxBlockDumpValues = 16383;

// A whole block dump framed with model: header, data messages of at most 256 values, footer.
// False (out untouched) when there are more values than a header can announce.
bool BuildBlockDumpBytes(uint8_t model, uint16_t effectId, const std::vector<uint32_t>& values, juce::MemoryBlock& out);

// Rewrites the effect id in the header of a stored block dump, leaving its data messages alone.
// False, bytes unchanged, when they do not start with a whole block dump header.
bool RetargetBlockDump(uint8_t model, juce::MemoryBlock& bytes, uint16_t effectId);

// The values of a stored block dump; false when it is not a whole, consistent dump.
bool ReadBlockDumpValues(const juce::MemoryBlock& bytes, std::vector<uint32_t>& values);
}
