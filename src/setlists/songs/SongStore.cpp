/*
 * Turns names into the values the device stores, and maps a parameter id back to the item it
 * belongs to. PackName builds on StorableName, so the packed values spell the same text
 * StorableName returns. LocateStoreId inverts the id functions of the header and has to change
 * along with them.
 */
#include "setlists/songs/SongStore.h"

namespace setlists
{
juce::String StorableName(const juce::String& name)
{
    // Trimming comes before the cut, so leading spaces use up none of the 10 characters. A space
    // the cut leaves at the end stays: "Long Name x" becomes "Long Name ".
    const auto trimmed = name.trim().substring(0, kNameLength);
    juce::String stored;
    for (auto c : trimmed)
        stored += juce::String::charToString(c >= 32 && c <= 126 ? c : static_cast<juce::juce_wchar>('?'));
    return stored;
}

std::array<juce::uint16, kNameIds> PackName(const juce::String& name)
{
    // Zero-filled, so a short name ends in zeros: "ABC" gives 65 + 256 * 66 = 16961, then 67, then
    // three zeros. StorableName's limit of 10 keeps the loop inside the array.
    std::array<juce::uint8, kNameLength> bytes {};
    const auto stored = StorableName(name);
    for (int i = 0; i < stored.length(); ++i)
        bytes[static_cast<size_t>(i)] = static_cast<juce::uint8>(stored[i]);
    std::array<juce::uint16, kNameIds> values {};
    for (size_t k = 0; k < values.size(); ++k)
        values[k] = static_cast<juce::uint16>(bytes[2 * k] + 256 * bytes[2 * k + 1]);
    return values;
}

StoreAddress LocateStoreId(juce::uint32 id)
{
    using Kind = StoreAddress::Kind;
    StoreAddress at;
    const auto in = [id](juce::uint32 first, juce::uint32 count) { return id >= first && id < first + count; };
    if (in(SongNameId(0), kSongCount * kNameIds))
    {
        const int offset = static_cast<int>(id - SongNameId(0));
        at.kind = Kind::SongName;
        at.song = offset / kNameIds;
        at.namePart = offset % kNameIds;
    }
    else if (in(SectionNameId(0, 0), kSongCount * kSectionCount * kNameIds))
    {
        const int offset = static_cast<int>(id - SectionNameId(0, 0));
        at.kind = Kind::SectionName;
        at.song = offset / (kSectionCount * kNameIds);
        // Offset / 5 counts sections across all songs; the remainder by 6 is the one within its
        // song. Id 9146 has offset 36: song 1, section 7 % 6 = 1, name part 1.
        at.section = offset / kNameIds % kSectionCount;
        at.namePart = offset % kNameIds;
    }
    else if (in(SectionPresetId(0, 0), kSongCount * kSectionCount))
    {
        const int offset = static_cast<int>(id - SectionPresetId(0, 0));
        at.kind = Kind::SectionPreset;
        at.song = offset / kSectionCount;
        at.section = offset % kSectionCount;
    }
    else if (in(SectionSceneId(0, 0), kSongCount * kSectionCount))
    {
        const int offset = static_cast<int>(id - SectionSceneId(0, 0));
        at.kind = Kind::SectionScene;
        at.song = offset / kSectionCount;
        at.section = offset % kSectionCount;
    }
    else if (in(SlotId(0, 0), kSetlistCount * kSlotCount))
    {
        const int offset = static_cast<int>(id - SlotId(0, 0));
        at.kind = Kind::Slot;
        at.setlist = offset / kSlotCount;
        at.slot = offset % kSlotCount;
    }
    else if (in(SetlistNameId(0), kSetlistCount * kNameIds))
    {
        const int offset = static_cast<int>(id - SetlistNameId(0));
        at.kind = Kind::SetlistName;
        at.setlist = offset / kNameIds;
        at.namePart = offset % kNameIds;
    }
    else if (id == kActiveSetlistId)
        at.kind = Kind::ActiveSetlist;
    return at;
}
}
