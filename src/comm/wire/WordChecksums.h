#pragma once
#include <cstdint>

namespace comm
{
// XOR of all words; 0 for a null pointer or no words. The check values of the dump footers.
uint32_t XorChecksum16(const uint16_t* words, uint64_t count);
uint32_t XorChecksum32(const uint32_t* words, uint64_t count);
}
