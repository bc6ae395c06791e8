/*
 * Pure calculations behind the commands: packing scene arguments, decoding channel-copy ids,
 * testing effect ids and applying firmware and preset limits. Nothing here keeps state or talks to
 * the device, so each result depends only on the arguments.
 */
#include "commands/CommandArithmetic.h"
#include "app/AppCommandIds.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"

namespace commands
{
namespace
{
// Masked out of the major version before it is compared, so 0x48 is read as 8.
constexpr juce::uint32 kVersionFlag = 0x40;

}

juce::uint32 CopySceneArgument(juce::uint32 destinationMask, juce::uint32 currentScene)
{
    // The destinations are a bit mask, one bit per scene: scenes 1 and 2 from scene 0 give
    // 0x60000.
    return ((destinationMask & 0xFFu) << 16) | (currentScene & 0xFFFFu);
}

juce::uint32 ScenesAfter(juce::uint32 currentScene)
{
    // Sets a bit for each later scene up to 7: scene 5 gives 0xC0, and scene 7 gives 0.
    juce::uint32 mask = 0;
    for (auto scene = currentScene + 1; scene < 8; ++scene)
        mask |= 1u << scene;
    return mask;
}

juce::uint32 SwapSceneArgument(juce::uint32 destinationScene, juce::uint32 currentScene)
{
    // Here the upper half is a scene number, not a mask: swapping scene 1 with scene 3 gives
    // 0x30001.
    return (destinationScene << 16) | (currentScene & 0xFFFFu);
}

std::optional<std::pair<int, int>> ChannelCopyChannels(int id)
{
    if (id < app::cmd::kCopyChannelAToChannelB || id > app::cmd::kCopyChannelFToChannelE)
        return std::nullopt;
    // Ids come in groups of six per source channel, of which the first five are destinations and
    // the sixth is unused.
    const int source = (id - app::cmd::kCopyChannelAToChannelB) / 6;
    const int k = (id - app::cmd::kCopyChannelAToChannelB) % 6;
    if (k == 5)
        return std::nullopt;
    // The destination list skips the source itself: offset 13 is source 2, k 1 and gives (2, 1),
    // while offset 14 has k 2 and gives (2, 3).
    return std::make_pair(source, k < source ? k : k + 1);
}

bool IsEffectIdOfModel16A(juce::uint32 effectId, juce::uint8 model)
{
    if (model != comm::MODEL_KESTREL)
        return false;
    if (effectId == kestrel::kEffectIdControllers)
        return true;
    // Starts from the whole block range and takes out the kinds refused here. Id 0 and the shunts
    // must fall outside that range to be refused.
    return InRange(effectId, kestrel::kEffectIdInput1, kestrel::kLastEffectIdNamPlayer)
           && !InRange(effectId, kestrel::kFirstEffectIdVocoder, kestrel::kLastEffectIdVocoder)
           && !InRange(effectId, kestrel::kFirstEffectIdLooper, kestrel::kLastEffectIdRealtimeAnalyzer)
           && !InRange(effectId, kestrel::kFirstEffectIdFeedbackSend, kestrel::kEffectIdSceneMidi)
           && !InRange(effectId, kestrel::kEffectIdFootController, kestrel::kEffectIdPerformance);
}

bool IsEffectIdOfModel16B(juce::uint32 effectId, juce::uint8 model)
{
    if (model != comm::MODEL_KESTREL || effectId == 0 || effectId == kestrel::kEffectIdControllers
        || effects::IsNamedShuntId(effectId))
        return false;
    // Unlike the test above, this one has no upper bound: ids not excluded by name are accepted.
    return !InRange(effectId, kestrel::kFirstEffectIdMixer, kestrel::kLastEffectIdMixer)
           && !InRange(effectId, kestrel::kFirstEffectIdRealtimeAnalyzer, kestrel::kLastEffectIdRealtimeAnalyzer)
           && !InRange(effectId, kestrel::kFirstEffectIdFeedbackSend, kestrel::kLastEffectIdFeedbackSend)
           && effectId != kestrel::kEffectIdSceneMidi;
}

int PresetCountFor(juce::uint8 model, juce::uint32 firmwareMajor, juce::uint32 firmwareMinor,
                   juce::uint32 reportedCount)
{
    const auto major = firmwareMajor & ~kVersionFlag;
    switch (model)
    {
        case 3: return 384;
        case 5:
        case 10: return 128;
        case 6:
        // The larger count starts at version 15.4: 15.3 gives 512, 15.4 and 16.0 give 768.
        case 7: return major >= 16 || (major == 15 && firmwareMinor >= 4) ? 768 : 512;
        case 8:
        case 17:
        case 18: return 512;
        case 16: return reportedCount != 0 ? static_cast<int>(reportedCount) : 512;
        default: return static_cast<int>(reportedCount);
    }
}

juce::uint32 SteppedPreset(juce::uint32 current, int count, bool next)
{
    // A count of 0 or less is taken as 1, which keeps total - 1 from wrapping. With 512 presets,
    // next from 511 gives 0 and previous from 0 gives 511.
    const auto total = static_cast<juce::uint32>(juce::jmax(1, count));
    if (next)
        return current + 1 >= total ? 0 : current + 1;
    return current == 0 ? total - 1 : current - 1;
}

juce::String SceneSwapRefusal(juce::uint8 model, juce::uint32 firmwareMajor, juce::uint32 firmwareMinor)
{
    const auto major = firmwareMajor & ~kVersionFlag;
    if (model == comm::MODEL_KESTREL && major < 8)
        return "Scene swapping is available in firmware 8.00 or greater.";
    // The minor version matters only while major is 1: 1.6 is refused, 1.7 and 2.0 are not.
    if (model == 17 && !(major > 1 || (major == 1 && firmwareMinor >= 7)))
        return "Scene swapping is available in firmware 1.07 or greater.";
    return {};
}
}
