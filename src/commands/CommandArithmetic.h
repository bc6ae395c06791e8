#pragma once
#include <juce_core/juce_core.h>
#include <optional>
#include <utility>

// The arithmetic behind the scene, channel and preset commands.
namespace commands
{
// Whether id lies in first..last, both included.
constexpr bool InRange(juce::int64 id, juce::int64 first, juce::int64 last)
{
    return id >= first && id <= last;
}

// "Copy Scene": the current scene (0-based) in bits 0-15, the destination mask in bits 16-23 (bit n = scene n+1).
juce::uint32 CopySceneArgument(juce::uint32 destinationMask, juce::uint32 currentScene);
// The mask of every scene after the current one; 0 from the last scene.
juce::uint32 ScenesAfter(juce::uint32 currentScene);
// "Swap Scenes": the destination scene in bits 16-31, the current scene in bits 0-15.
juce::uint32 SwapSceneArgument(juce::uint32 destinationScene, juce::uint32 currentScene);

// Source and destination channel (A = 0) of a channel-copy id 2414-2448; none for 2419, 2425, 2431, 2437, 2443
// and ids outside the range.
std::optional<std::pair<int, int>> ChannelCopyChannels(int id);

// Whether the block of the effect id has channels on the model (only model 16 answers yes).
bool IsEffectIdOfModel16A(juce::uint32 effectId, juce::uint8 model);
// Whether the block can be bypassed on the model (only model 16 answers yes).
bool IsEffectIdOfModel16B(juce::uint32 effectId, juce::uint8 model);

// The device's preset count from its identity; firmware major has its flag bit 0x40 masked off.
int PresetCountFor(juce::uint8 model, juce::uint32 firmwareMajor, juce::uint32 firmwareMinor,
                   juce::uint32 reportedCount);

// The preset after (or before) current, wrapping around count.
juce::uint32 SteppedPreset(juce::uint32 current, int count, bool next);

// Why the scene swap is refused on this model and firmware; empty when it is allowed.
juce::String SceneSwapRefusal(juce::uint8 model, juce::uint32 firmwareMajor, juce::uint32 firmwareMinor);
}
