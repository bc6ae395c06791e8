#pragma once
#include "setlists/songs/SlotDrops.h"

namespace setlists
{
// The songs dialog's two clipboards: a setlist's 32 slots ("Copy Setlist") and a whole song as the device holds it
// ("Copy Song"). Each menu names what its clipboard holds. Pure logic.
class SongClipboards
{
public:
    // The slot values of setlist (0..3).
    void CopySetlist(int setlist, const SlotValues& slots);
    bool IsSetlistClipboardValid() const { return m_setlistValid; }
    // The writes that put the copied slots into setlist: (slot id, value) for each of the 32 slots; none while empty.
    std::vector<std::pair<juce::uint32, juce::int32>> SetlistPasteWrites(int setlist) const;
    // "[Clipboard: Setlist n]", or "[Clipboard empty]".
    juce::String SetlistHeader() const;

    void CopySong(const SONG_DATA& song);
    bool IsSongClipboardValid() const { return m_songValid; }
    const SONG_DATA& GetSongClipboard() const { return m_song; }
    // "[Clipboard: name]" with the song's name trimmed, or "[Clipboard empty]".
    juce::String SongHeader() const;

private:
    bool m_setlistValid = false;
    int m_setlistNumber = 0;
    SlotValues m_setlist {};
    bool m_songValid = false;
    SONG_DATA m_song;
};
}
