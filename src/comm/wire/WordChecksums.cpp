/*
 * Folds the words into a running XOR, so their order does not matter and two equal words cancel
 * each other out.
 */
#include "comm/wire/WordChecksums.h"

namespace comm
{
uint32_t XorChecksum16(const uint16_t* words, uint64_t count)
{
    // Only the low 16 bits can become set here, since the words are zero-extended.
    uint32_t sum = 0;
    for (uint64_t i = 0; words != nullptr && i < count; ++i)
        sum ^= words[i];
    return sum;
}

uint32_t XorChecksum32(const uint32_t* words, uint64_t count)
{
    uint32_t sum = 0;
    for (uint64_t i = 0; words != nullptr && i < count; ++i)
        sum ^= words[i];
    return sum;
}
}
