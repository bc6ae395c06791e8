#pragma once
#include <cstdint>

namespace effects
{
// Whether the block has switchable channels (the channel commands act only then).
bool EffectSupportsChannels(std::uint32_t effectId, int deviceModel);

// Whether the block can be bypassed and engaged.
bool EffectSupportsBypass(std::uint32_t effectId, int deviceModel);
}
