#pragma once
#include <cstddef>
#include <cstdint>

namespace comm
{
// Command payloads travel as one bit stream, most significant bit of the first byte first, cut into
// 7-bit groups; the last group is padded with zero bits.

// Number of groups that carry byteCount payload bytes: ceil(8 * byteCount / 7).
size_t PackedGroupCount(size_t byteCount);

// Writes PackedGroupCount(count) groups to groups.
void Pack8To7(const uint8_t* bytes, size_t count, uint8_t* groups);

// Reads the groups back into at most outputCapacity bytes; returns the number of bytes written.
// Bits of each group above bit 6 are ignored.
size_t Unpack7To8(const uint8_t* groups, size_t groupCount, uint8_t* output, size_t outputCapacity);
}
