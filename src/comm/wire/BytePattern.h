#pragma once
#include <cstddef>
#include <cstdint>

namespace comm
{
// Index of the first occurrence of pattern in text (prefix-function search), or -1; also -1 for a
// null argument or an empty text or pattern.
std::ptrdiff_t FindBytePattern(const uint8_t* text, std::ptrdiff_t textLength, const uint8_t* pattern,
                               std::ptrdiff_t patternLength);
}
