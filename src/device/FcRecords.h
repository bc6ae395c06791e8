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
    juce::uint32 ringColour = 0; // the tap's LED ring colour; holds have none
    std::array<juce::int32, kFcLinkCount> layoutLinks {};
    std::array<juce::int32, kFcLinkCount> viewLinks {};
};

struct FcSwitchRecord
{
    FcSwitchFunction tap;
    FcSwitchFunction hold;
    // The current preset's per-preset override of a layout switch (effect 200): -1 none or not read, 0..23.
    juce::int32 presetOverride = -1;
};

struct FcLayoutRecord
{
    bool valid = false;
    juce::String name;
    std::array<FcSwitchRecord, kFcSwitchesPerLayout> switches;

    // Back to the empty state: no name, every function zeroed, overrides -1.
    void Reset() { *this = {}; }
};

using FcLayoutList = juce::Array<FcLayoutRecord>;

// What a layout or switch paste wrote, by layout (0 to 8) or by switch: every one whose writes the device all took,
// and, when a write was not taken, the one the paste stopped at (perhaps written in part) and those it then left as
// they were.
struct FcPasteOutcome
{
    juce::Array<int> stored;
    int stoppedAt = -1;
    juce::Array<int> notWritten;

    bool CutShort() const { return stoppedAt >= 0; }
};
using FcSwitchList = juce::Array<FcSwitchRecord>;
}
