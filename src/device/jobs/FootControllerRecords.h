#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>

namespace device
{
constexpr uint32_t kFcLayoutCount = 9;
constexpr uint32_t kFcLayoutSwitchCount = 12;
constexpr uint32_t kFcPresetSwitchCount = 24;

// One half (tap or hold) of a foot switch.
struct FcSwitchFunction
{
    bool valid = false;
    std::array<uint32_t, 3> values {};
    juce::String name;
    std::array<int32_t, 6> sixValues {};
    uint32_t extraValue = 0;
    std::array<int32_t, 4> layoutLinks {};
    std::array<int32_t, 4> viewLinks {};
};

struct FcSwitchRecord
{
    FcSwitchFunction tap;
    FcSwitchFunction hold;
    int32_t ringValue = -1;
};

struct FcLayoutRecord
{
    bool valid = false;
    juce::String name;
    std::array<FcSwitchRecord, kFcLayoutSwitchCount> switches {};

    // Empty name, every function zeroed, every ring value -1.
    void Reset() { *this = FcLayoutRecord {}; }
};
}
