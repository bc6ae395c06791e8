#pragma once
#include <juce_core/juce_core.h>
#include <cstring>

namespace device
{
// A float as a command argument carries it: its bits in a 32-bit word.
inline juce::uint32 FloatBits(float value)
{
    juce::uint32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

inline float BitsToFloat(juce::uint32 bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}
}
