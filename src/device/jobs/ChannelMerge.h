#pragma once
#include <cstdint>
#include <vector>

namespace device::jobs
{
// What a channel paste merges: the stored block's values (every channel, one after another) and its
// channel, onto the destination's current values, its channel count and parameter count.
struct ChannelMergeInput
{
    const std::vector<uint32_t>* source = nullptr;
    int sourceChannel = 0;
    int channelCount = 0;
    int paramCount = 0;
    int destinationChannel = 0; // -1: every channel gets the source channel
};

// Merges into destination. False, leaving destination untouched, when a channel lies outside the block
// or a run of values would fall outside either list, so a bad paste never sends a damaged block.
bool MergeChannelValues(const ChannelMergeInput& in, std::vector<uint32_t>& destination);
}
