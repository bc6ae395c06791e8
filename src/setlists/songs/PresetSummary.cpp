/*
 * Keeps the raw bytes of a preset-information reply and decodes fields from them on demand, at
 * fixed offsets. Store sets valid, which SectionTestScene checks before it uses the default scene.
 * Numbers are read lowest byte first.
 */
#include "setlists/songs/PresetSummary.h"
#include <algorithm>

namespace setlists
{
void PresetSummary::Store(const juce::uint8* bytes, size_t count)
{
    // Clearing first keeps bytes of an earlier, longer reply from showing through; bytes past
    // kSize are dropped.
    summary.fill(0);
    std::copy_n(bytes, std::min(count, kSize), summary.begin());
    valid = true;
    request.pending = false;
}

juce::uint32 PresetSummary::DefaultScene() const
{
    juce::uint32 value = 0;
    for (size_t b = 0; b < 4; ++b)
        value |= static_cast<juce::uint32>(summary[kDefaultSceneOffset + b]) << (8 * b);
    return value;
}

juce::String PresetSummary::SceneName(int scene) const
{
    if (scene < 0 || scene >= 8)
        return {};
    // Scene 2 starts at 48 + 2 * 32 = 112; a name that fills its 32 bytes needs no zero to end it.
    const auto* start = summary.data() + kSceneNamesOffset + static_cast<size_t>(scene) * kSceneNameBytes;
    juce::String name;
    for (size_t i = 0; i < kSceneNameBytes && start[i] != 0; ++i)
        name += juce::String::charToString(static_cast<juce::juce_wchar>(start[i]));
    return name.trim();
}

int PresetNumberOf(const juce::uint8* bytes, size_t count)
{
    if (count < 4)
        return -1;
    // Bytes 5, 1, 0, 0 give 5 + 256 = 261.
    const auto value = static_cast<juce::int32>(
        static_cast<juce::uint32>(bytes[0]) | static_cast<juce::uint32>(bytes[1]) << 8
        | static_cast<juce::uint32>(bytes[2]) << 16 | static_cast<juce::uint32>(bytes[3]) << 24);
    return value;
}

int SectionTestScene(int sceneValue, int overrideValue, const PresetSummary* summary)
{
    // Stored values count from 1 with 0 for unset, scenes from 0: a sceneValue of 3 gives 2.
    if (sceneValue > 0)
        return sceneValue - 1;
    if (overrideValue > 0)
        return overrideValue - 1;
    if (summary != nullptr && summary->valid)
        return static_cast<int>(summary->DefaultScene());
    return 0;
}
}
