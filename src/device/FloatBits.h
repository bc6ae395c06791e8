#pragma once
#include <juce_core/juce_core.h>
#include <cstring>

namespace device
{
// The bits of a float as a command argument carries them.
inline juce::uint32 FloatBits(float value)
{
    juce::uint32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}
}
