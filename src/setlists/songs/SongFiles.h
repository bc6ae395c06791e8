#pragma once
#include "comm/wire/DumpRecords.h"
#include "setlists/songs/SongStore.h"
#include <vector>

namespace setlists
{
// The song and setlist files: XML text, one Song (six Sections) per song, one Setlist (32 SongIds) per setlist.
constexpr const char* kSongsExtension = ".lum-songs";
constexpr const char* kSetlistExtension = ".lum-setlist";
// Larger files are refused unread: a full songs file is well under this.
constexpr juce::int64 kMaxSongFileBytes = 4 * 1024 * 1024;

// Writes through a temporary file that then replaces the target; false when the file could not be written.
bool WriteSongsFile(const juce::File& file, const std::vector<SONG_DATA>& songs,
                    const comm::FirmwareVersionInfo& facts);
bool WriteSetlistsFile(const juce::File& file, const std::vector<SETLIST_DATA>& setlists,
                       const comm::FirmwareVersionInfo& facts);
// The text either writer produces (for the tests and the benchmark).
juce::String SongsFileText(const std::vector<SONG_DATA>& songs, const comm::FirmwareVersionInfo& facts);

// What a reader found: the records, or the reason the file is refused (then no records).
template <class Record>
struct FileRecords
{
    std::vector<Record> records;
    juce::String error;
};

// Readers of the files' bytes and of files. Any root element is accepted, element names match in any case; values
// out of the device's ranges refuse the whole file, naming the first bad element; names keep printable ASCII.
FileRecords<SONG_DATA> ReadSongs(const void* data, size_t size);
FileRecords<SETLIST_DATA> ReadSetlists(const void* data, size_t size);
FileRecords<SONG_DATA> ReadSongsFile(const juce::File& file);
FileRecords<SETLIST_DATA> ReadSetlistsFile(const juce::File& file);
}
