#pragma once
#include <juce_core/juce_core.h>
#include <array>

namespace device
{
constexpr int kFcSwitchesPerLayout = 12;
constexpr int kFcLinkCount = 4;

// The tap or hold function of one foot switch, as the device's parameters carry it.
struct FcSwitchFunction
{
    bool valid = false;
    std::array<juce::uint32, 3> values {};
    juce::String name;
    std::array<juce::int32, 6> parameters {}; // signed 16-bit device values, widened
    juce::uint32 extra = 0;
    std::array<juce::int32, kFcLinkCount> layoutLinks {};
    std::array<juce::int32, kFcLinkCount> viewLinks {};
};

struct FcSwitchRecord
{
    FcSwitchFunction tap;
    FcSwitchFunction hold;
    juce::int32 ring = -1; // -1: not read
};

struct FcLayoutRecord
{
    bool valid = false;
    juce::String name;
    std::array<FcSwitchRecord, kFcSwitchesPerLayout> switches;

    // Back to the empty state: no name, every function zeroed, ring values -1.
    void Reset() { *this = {}; }
};

using FcLayoutList = juce::Array<FcLayoutRecord>;
using FcSwitchList = juce::Array<FcSwitchRecord>;
}
