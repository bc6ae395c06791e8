/*
 * Answers from fixed id ranges whether a block has channels or a bypass. Both functions say no for
 * a model other than 16, so support for another model needs its own tables.
 */
#include "effects/EffectCapabilities.h"

#include "effects/EffectTypes.h"

namespace effects
{
namespace
{
constexpr int kModelKestrel = 16;

bool InRange(std::uint32_t id, std::uint32_t first, std::uint32_t last)
{
    return id >= first && id <= last;
}
}

bool EffectSupportsChannels(std::uint32_t effectId, int deviceModel)
{
    if (deviceModel != kModelKestrel)
        return false;
    // Only the low 16 bits count: 0x10025 is treated as 37.
    const std::uint32_t id = effectId & 0xFFFFu;
    if (id == 2)
        return true;
    // These gaps lie inside the range below and must be tested first: 135 is refused here although
    // 37 to 209 contains it.
    if (InRange(id, 134, 137) || InRange(id, 166, 177) || InRange(id, 182, 190) || InRange(id, 199, 201))
        return false;
    return InRange(id, 37, 209);
}

bool EffectSupportsBypass(std::uint32_t effectId, int deviceModel)
{
    // The id is used at full width here, without the mask applied for channels.
    if (deviceModel != kModelKestrel || effectId == 0 || IsNamedShuntId(effectId))
        return false;
    return !(effectId == kestrel::kEffectIdControllers
             || InRange(effectId, kestrel::kFirstEffectIdMixer, kestrel::kLastEffectIdMixer)
             || InRange(effectId, kestrel::kFirstEffectIdRealtimeAnalyzer, kestrel::kLastEffectIdRealtimeAnalyzer)
             || InRange(effectId, kestrel::kFirstEffectIdFeedbackSend, kestrel::kLastEffectIdFeedbackSend)
             || effectId == kestrel::kEffectIdSceneMidi);
}
}
