#pragma once

#include <cstdint>

namespace device
{
// Ids of the device's blocks that hold settings rather than an audio effect.
constexpr std::uint16_t kGlobalEffectId = 1;
constexpr std::uint16_t kControllersEffectId = 2;
constexpr std::uint16_t kPerformanceEffectId = 201;

// The blocks "Bypass all blocks in current scene" sets: inputs, outputs and effect blocks.
constexpr bool IsSetByBypassAll(std::uint16_t effectId)
{
    return effectId >= 37 && effectId <= 209;
}

// The global block's parameter whose value texts are the preset names.
constexpr std::uint32_t kPresetNamesParamId = 65535;
}
