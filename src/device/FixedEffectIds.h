#pragma once
#include "comm/wire/BlockTypeIds.h"
#include <cstdint>

namespace device
{
// The blocks "Bypass all blocks in current scene" sets: inputs, outputs and effect blocks.
constexpr bool IsSetByBypassAll(std::uint16_t effectId)
{
    return effectId >= kestrel::kEffectIdInput1 && effectId <= kestrel::kLastEffectIdNamPlayer;
}

// The global block's parameter whose value texts are the preset names.
constexpr std::uint32_t kPresetNamesParamId = 65535;
}
