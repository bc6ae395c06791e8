#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <cmath>

namespace device
{
// One NAM slot's model record as the device sends it: 256 bytes (the name first) and four numbers.
struct NamModelInfo
{
    static constexpr size_t kSize = 272;
    static constexpr size_t kTextSize = 256;

    std::array<juce::uint8, kTextSize> text {};
    std::array<float, 4> numbers { NAN, NAN, NAN, NAN };

    // False, leaving the record alone, unless size is exactly kSize.
    bool Parse(const juce::uint8* data, size_t size);
    void SetName(const juce::String& name);
    // The text's first bytes as 8-bit characters up to the first zero.
    juce::String GetName() const;
};
}
