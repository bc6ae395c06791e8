/*
 * Packs names into the Global block's parameter values and unpacks them again, two characters to a
 * float. PutName and StoredSongStoreName must agree on that packing, and both work on values[0].
 * SeedFactorySongs uses the same parameter layout to fill in the starting songs.
 */
#include "emulator/SongStoreNames.h"
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kStoreEffect = 1;
constexpr int kNameParams = 5;
constexpr int kSongNames = 8470;
constexpr int kSectionNames = 9110;
constexpr int kSectionPresets = 12950;
constexpr int kSectionScenes = 13719;
constexpr int kSlots = 14488;
constexpr int kSetlistNames = 14617;

// The second song name starts at 8475, so that id answers true, while 8471 lies inside the first
// name and answers false.
bool IsFirstNameParam(int paramId)
{
    struct Block
    {
        int first, count;
    };
    static constexpr Block kBlocks[] = { { kSongNames, 128 }, { kSectionNames, 768 }, { kSetlistNames, 4 } };
    for (const auto& block : kBlocks)
        if (paramId >= block.first && paramId < block.first + block.count * kNameParams)
            return (paramId - block.first) % kNameParams == 0;
    return false;
}

// Writes all five parameters, padding with zeros, so nothing of a longer earlier name remains;
// characters past the tenth are dropped. "Ballad" starts with 66 + 256 * 97 = 24898.
void PutName(BlockState& global, int firstParam, const juce::String& name)
{
    for (int k = 0; k < kNameParams; ++k)
    {
        const int low = 2 * k < name.length() ? static_cast<int>(name[2 * k]) : 0;
        const int high = 2 * k + 1 < name.length() ? static_cast<int>(name[2 * k + 1]) : 0;
        global.values[0][firstParam + k] = static_cast<float>(low + 256 * high);
    }
}
}

std::optional<juce::String> StoredSongStoreName(const BlockState& global, int paramId)
{
    if (!IsFirstNameParam(paramId))
        return std::nullopt;
    juce::String name;
    for (int k = 0; k < kNameParams; ++k)
    {
        const auto found = global.values[0].find(paramId + k);
        // A parameter never stored counts as zero, so an unset name comes back as an empty string,
        // not as nullopt.
        const auto pair = found == global.values[0].end() ? 0L : std::lround(found->second);
        for (const long code : { pair & 0xFF, (pair >> 8) & 0xFF })
        {
            // Names shorter than ten characters end here; a full one has no terminator and leaves
            // through the last return.
            if (code == 0)
                return name;
            name += juce::String::charToString(static_cast<juce::juce_wchar>(code));
        }
    }
    return name;
}

void SeedFactorySongs(DeviceState& state)
{
    auto& global = state.deviceBlocks[kStoreEffect];
    static const char* const kSongs[] = { "Opener", "Ballad", "Encore" };
    for (int song = 0; song < 3; ++song)
    {
        PutName(global, kSongNames + kNameParams * song, kSongs[song]);
        // A song owns six section names of five parameters, hence the stride of 30: the second
        // song's sections start at 9140.
        PutName(global, kSectionNames + 30 * song, "Intro");
        PutName(global, kSectionNames + 30 * song + kNameParams, "Verse 1");
        global.values[0][kSectionPresets + 6 * song] = static_cast<float>(song + 1);
        global.values[0][kSectionScenes + 6 * song + 1] = 2.0f;
        // Setlist 1 plays them in reverse order.
        global.values[0][kSlots + 2 - song] = static_cast<float>(song + 1);
    }
    PutName(global, kSetlistNames, "Friday");
}
}
