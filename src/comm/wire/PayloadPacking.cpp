/*
 * Converts between payload bytes and 7-bit groups by shifting bits through a small accumulator.
 */
#include "comm/wire/PayloadPacking.h"

namespace comm
{
size_t PackedGroupCount(size_t byteCount)
{
    // Adding 6 rounds up: 1 byte gives 14 / 7 = 2 groups, 7 bytes give 62 / 7 = 8.
    return (8 * byteCount + 6) / 7;
}

void Pack8To7(const uint8_t* bytes, size_t count, uint8_t* groups)
{
    uint32_t bits = 0;
    int bitCount = 0;
    size_t out = 0;
    for (size_t i = 0; i < count; ++i)
    {
        bits = (bits << 8) | bytes[i];
        bitCount += 8;
        while (bitCount >= 7)
        {
            bitCount -= 7;
            groups[out++] = static_cast<uint8_t>((bits >> bitCount) & 0x7F);
        }
        bits &= (1u << bitCount) - 1;
    }
    // Left-aligns the remaining bits: a lone 0xFF becomes 0x7F, 0x40.
    if (bitCount > 0)
        groups[out] = static_cast<uint8_t>((bits << (7 - bitCount)) & 0x7F);
}

size_t Unpack7To8(const uint8_t* groups, size_t groupCount, uint8_t* output, size_t outputCapacity)
{
    uint32_t bits = 0;
    int bitCount = 0;
    size_t out = 0;
    for (size_t i = 0; i < groupCount && out < outputCapacity; ++i)
    {
        bits = (bits << 7) | (groups[i] & 0x7F);
        bitCount += 7;
        if (bitCount >= 8)
        {
            bitCount -= 8;
            output[out++] = static_cast<uint8_t>(bits >> bitCount);
        }
        bits &= (1u << bitCount) - 1;
    }
    // Bits short of a whole byte are dropped, which discards the padding.
    return out;
}
}
