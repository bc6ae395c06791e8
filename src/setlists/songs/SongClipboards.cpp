/*
 * Keeps the copied setlist and the copied song by value, each behind its own valid flag, so
 * copying one kind leaves the other alone. A paste only returns the writes; carrying them out is
 * left to the caller.
 */
#include "setlists/songs/SongClipboards.h"

namespace setlists
{
void SongClipboards::CopySetlist(int setlist, const SlotValues& slots)
{
    m_setlistValid = true;
    m_setlistNumber = setlist;
    m_setlist = slots;
}

std::vector<std::pair<juce::uint32, juce::int32>> SongClipboards::SetlistPasteWrites(int setlist) const
{
    // The ids come from the target, not the source: setlist 0 copied and pasted into 2 yields
    // SlotId(2, k) with setlist 0's values.
    std::vector<std::pair<juce::uint32, juce::int32>> writes;
    if (m_setlistValid)
        for (int k = 0; k < kSlotCount; ++k)
            writes.emplace_back(SlotId(setlist, k), m_setlist[static_cast<size_t>(k)]);
    return writes;
}

juce::String SongClipboards::SetlistHeader() const
{
    // Setlists count from 0 inside and from 1 on screen, so stored number 0 reads "Setlist 1".
    return m_setlistValid ? juce::String::formatted("[Clipboard: Setlist %d]", m_setlistNumber + 1)
                          : juce::String("[Clipboard empty]");
}

void SongClipboards::CopySong(const SONG_DATA& song)
{
    m_song = song;
    m_songValid = true;
}

juce::String SongClipboards::SongHeader() const
{
    return m_songValid ? "[Clipboard: " + m_song.name.trim() + "]" : juce::String("[Clipboard empty]");
}
}
