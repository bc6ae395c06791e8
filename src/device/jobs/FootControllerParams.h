#pragma once
#include <array>
#include "comm/wire/BlockTypeIds.h"
#include <cstdint>

namespace device::jobs
{
constexpr uint32_t kFootControllerEffect = kestrel::kEffectIdFootController;
constexpr uint32_t kPresetFcEffect = kestrel::kEffectIdPresetFc;
constexpr uint32_t kSwitchNameLength = 11;
constexpr uint32_t kLayoutNameLength = 32;

// The device parameters that carry one switch function (tap or hold).
struct FunctionParams
{
    uint32_t effectId = 0;
    std::array<uint32_t, 3> values {};
    uint32_t firstNameChar = 0;
    uint32_t firstSixValue = 0;
    bool hasRingColour = false;
    uint32_t ringColourParam = 0;
    std::array<uint32_t, 4> layoutLinks {};
    std::array<uint32_t, 4> viewLinks {};
};

// Layout L (0..8), switch s (0..11), on effect 199.
FunctionParams LayoutSwitchParams(uint32_t layout, uint32_t sw, bool tap);
// Per-preset switch s (0..23), on effect 200.
FunctionParams PresetSwitchParams(uint32_t sw, bool tap);
// Effect 200.
uint32_t OverrideParam(uint32_t layout, uint32_t sw);
// Effect 199: the first of the layout's 32 name characters.
uint32_t LayoutNameParam(uint32_t layout);

inline bool IsLayoutSwitch(uint32_t layout, uint32_t sw)
{
    return layout < 9 && sw < 12;
}
}
