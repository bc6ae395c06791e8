#pragma once
#include <cstdint>
#include <cstring>

namespace comm
{
// A float travels to and from the device as its bits in a 32-bit word.
inline std::uint32_t FloatToWord(float value)
{
    static_assert(sizeof(float) == sizeof(std::uint32_t), "float must be 32 bits");
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    return word;
}

inline float WordToFloat(std::uint32_t word)
{
    float value = 0.0f;
    std::memcpy(&value, &word, sizeof(value));
    return value;
}
}
