#include "setlists/songs/SongClipboards.h"
#include <gtest/gtest.h>

using namespace setlists;

// Each menu names its clipboard: empty until a copy, then the setlist's number or the song's trimmed name.
TEST(SongClipboards, HeadersNameWhatIsHeld)
{
    SongClipboards clipboards;
    EXPECT_EQ(clipboards.SetlistHeader(), "[Clipboard empty]");
    EXPECT_EQ(clipboards.SongHeader(), "[Clipboard empty]");
    EXPECT_FALSE(clipboards.IsSetlistClipboardValid());
    EXPECT_FALSE(clipboards.IsSongClipboardValid());

    clipboards.CopySetlist(3, {});
    SONG_DATA song;
    song.name = "  Opener ";
    clipboards.CopySong(song);
    EXPECT_EQ(clipboards.SetlistHeader(), "[Clipboard: Setlist 4]");
    EXPECT_EQ(clipboards.SongHeader(), "[Clipboard: Opener]");
    EXPECT_EQ(clipboards.GetSongClipboard().name, "  Opener ") << "the record is kept as read";
}

// A paste writes every one of the 32 copied slots, empty ones included, into the setlist pasted to.
TEST(SongClipboards, SetlistPasteWritesEverySlotOfTheTarget)
{
    SongClipboards clipboards;
    EXPECT_TRUE(clipboards.SetlistPasteWrites(0).empty()) << "nothing copied, nothing written";

    SlotValues slots {};
    slots[0] = 5;
    slots[31] = 128;
    clipboards.CopySetlist(0, slots);
    const struct
    {
        int target;
        size_t slot;
        juce::uint32 id;
        juce::int32 value;
    } cases[] = {
        { 0, 0, SlotId(0, 0), 5 },
        { 2, 0, SlotId(2, 0), 5 },
        { 2, 1, SlotId(2, 1), 0 },
        { 3, 31, SlotId(3, 31), 128 },
    };
    for (const auto& c : cases)
    {
        const auto writes = clipboards.SetlistPasteWrites(c.target);
        ASSERT_EQ(writes.size(), static_cast<size_t>(kSlotCount));
        EXPECT_EQ(writes[c.slot].first, c.id) << c.target << " " << c.slot;
        EXPECT_EQ(writes[c.slot].second, c.value) << c.target << " " << c.slot;
    }
}
