// Fuzzes the song and setlist file readers: any bytes give records within the device's ranges, or an error and
// no records.
#include "setlists/songs/SongFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto songs = setlists::ReadSongs(data, size);
    if (songs.error.isNotEmpty() && !songs.records.empty())
        __builtin_trap();
    for (const auto& song : songs.records)
        for (const auto& section : song.sections)
            if (section.presetValue < 0 || section.presetValue > 1024 || section.sceneValue < 0
                || section.sceneValue > 8 || section.name.length() > setlists::kNameLength)
                __builtin_trap();
    const auto setlists = setlists::ReadSetlists(data, size);
    if (setlists.error.isEmpty() == setlists.records.empty())
        __builtin_trap();
    for (const auto& setlist : setlists.records)
        for (const auto slot : setlist.slots)
            if (slot > 128)
                __builtin_trap();
    return 0;
}
