#pragma once
#include <juce_core/juce_core.h>
#include "comm/wire/BlockTypeIds.h"
#include <array>

namespace setlists
{
// The device keeps its songs and setlists as parameters of effect 1; these are their sizes and ids.
constexpr int kSongCount = 128;
constexpr int kSectionCount = 6;
constexpr int kSetlistCount = 4;
constexpr int kSlotCount = 32;
constexpr int kNameIds = 5;
constexpr int kNameLength = 10;
constexpr juce::uint32 kStoreEffectId = kestrel::kEffectIdGlobal;
constexpr juce::uint32 kActiveSetlistId = 14637;

constexpr juce::uint32 SongNameId(int song)
{
    return 8470u + 5u * static_cast<juce::uint32>(song);
}
constexpr juce::uint32 SectionNameId(int song, int section)
{
    return 9110u + 30u * static_cast<juce::uint32>(song) + 5u * static_cast<juce::uint32>(section);
}
// 0 = no preset; p + 1 = preset p.
constexpr juce::uint32 SectionPresetId(int song, int section)
{
    return 12950u + 6u * static_cast<juce::uint32>(song) + static_cast<juce::uint32>(section);
}
// 0 = the preset's default scene; s + 1 = scene s.
constexpr juce::uint32 SectionSceneId(int song, int section)
{
    return 13719u + 6u * static_cast<juce::uint32>(song) + static_cast<juce::uint32>(section);
}
// 0 = empty; n + 1 = song n.
constexpr juce::uint32 SlotId(int setlist, int slot)
{
    return 14488u + 32u * static_cast<juce::uint32>(setlist) + static_cast<juce::uint32>(slot);
}
constexpr juce::uint32 SetlistNameId(int setlist)
{
    return 14617u + 5u * static_cast<juce::uint32>(setlist);
}

struct SONG_SECTION
{
    juce::String name;
    juce::int32 presetValue = 0;
    juce::int32 sceneValue = 0;
};

struct SONG_DATA
{
    // The device song the record was read from, or is written to by an import.
    juce::uint32 songNumber = 0;
    juce::String name;
    std::array<SONG_SECTION, kSectionCount> sections;
};

struct SETLIST_DATA
{
    juce::uint32 setlistNumber = 0;
    juce::String name;
    std::array<juce::uint32, kSlotCount> slots {};
};

// The five parameter values of a name: trimmed, cut to 10 characters, two characters per value (the first in
// the low byte). Characters outside printable ASCII go as "?".
std::array<juce::uint16, kNameIds> PackName(const juce::String& name);
// The name as the device can store it: trimmed, cut to 10 characters, printable ASCII with "?" for the rest.
juce::String StorableName(const juce::String& name);

// What one effect-1 parameter id of the store holds.
struct StoreAddress
{
    enum class Kind
    {
        None,
        SongName,
        SectionName,
        SectionPreset,
        SectionScene,
        Slot,
        SetlistName,
        ActiveSetlist
    };
    Kind kind = Kind::None;
    int song = -1;
    int section = -1;
    int setlist = -1;
    int slot = -1;
    // For names: which of the five ids (0 to 4).
    int namePart = 0;
};
// The item an id belongs to; ids between the blocks belong to none.
StoreAddress LocateStoreId(juce::uint32 id);
}
