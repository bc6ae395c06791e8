#include "setlists/songs/SongFiles.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace setlists;

namespace
{
FileRecords<SONG_DATA> Songs(const std::string& text)
{
    return ReadSongs(text.data(), text.size());
}

FileRecords<SETLIST_DATA> Setlists(const std::string& text)
{
    return ReadSetlists(text.data(), text.size());
}

comm::FirmwareVersionInfo Kestrel()
{
    comm::FirmwareVersionInfo facts;
    facts.model = 16;
    facts.major = 33;
    facts.minor = 2;
    return facts;
}
}

// The writer's text: declaration, an empty line, CRLF everywhere, attributes wrapped past 60 characters, escapes.
TEST(SongFiles, WritesTheFileTextForm)
{
    SONG_DATA song;
    song.songNumber = 4;
    song.name = "A&B \"1\"";
    song.sections[0].name = "<Intro>";
    song.sections[0].presetValue = 12;
    song.sections[0].sceneValue = 3;
    const auto text = SongsFileText({ song }, Kestrel());
    const juce::String expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                  "\r\n"
                                  "<All-Songs version=\"1\" deviceId=\"16\" deviceMajor=\"33\" deviceMinor=\"2\">\r\n"
                                  "  <Song id=\"4\" name=\"A&amp;B &quot;1&quot;\">\r\n"
                                  "    <Section name=\"&lt;Intro&gt;\" preset=\"12\" scene=\"3\"/>\r\n"
                                  "    <Section name=\"\" preset=\"0\" scene=\"0\"/>\r\n"
                                  "    <Section name=\"\" preset=\"0\" scene=\"0\"/>\r\n"
                                  "    <Section name=\"\" preset=\"0\" scene=\"0\"/>\r\n"
                                  "    <Section name=\"\" preset=\"0\" scene=\"0\"/>\r\n"
                                  "    <Section name=\"\" preset=\"0\" scene=\"0\"/>\r\n"
                                  "  </Song>\r\n"
                                  "</All-Songs>\r\n";
    EXPECT_EQ(text, expected);
}

TEST(SongFiles, WrittenFilesReadBack)
{
    testsupport::TempFolder temp;
    std::vector<SONG_DATA> songs(kSongCount);
    for (int i = 0; i < kSongCount; ++i)
    {
        songs[static_cast<size_t>(i)].songNumber = static_cast<juce::uint32>(i);
        songs[static_cast<size_t>(i)].name = "Song " + juce::String(i);
        songs[static_cast<size_t>(i)].sections[5].presetValue = 1024;
        songs[static_cast<size_t>(i)].sections[5].sceneValue = 8;
    }
    const auto songsFile = temp.child("all.lum-songs");
    ASSERT_TRUE(WriteSongsFile(songsFile, songs, Kestrel()));
    const auto read = ReadSongsFile(songsFile);
    ASSERT_TRUE(read.error.isEmpty()) << read.error;
    ASSERT_EQ(read.records.size(), 128u);
    EXPECT_EQ(read.records[127].songNumber, 127u);
    EXPECT_EQ(read.records[127].name, "Song 127");
    EXPECT_EQ(read.records[127].sections[5].presetValue, 1024);

    SETLIST_DATA setlist;
    setlist.setlistNumber = 2;
    setlist.name = "Friday";
    setlist.slots[31] = 128;
    const auto setlistFile = temp.child("one.lum-setlist");
    ASSERT_TRUE(WriteSetlistsFile(setlistFile, { setlist }, Kestrel()));
    const auto readSetlists = ReadSetlistsFile(setlistFile);
    ASSERT_EQ(readSetlists.records.size(), 1u);
    EXPECT_EQ(readSetlists.records[0].setlistNumber, 2u);
    EXPECT_EQ(readSetlists.records[0].name, "Friday");
    EXPECT_EQ(readSetlists.records[0].slots[31], 128u);

    EXPECT_FALSE(WriteSongsFile(temp.child("missing").getChildFile("x.lum-songs"), songs, Kestrel()));
}

// The reader takes any root, element names in any case, numbers as atoi reads them, at most six sections and 32
// slots; an attribute spelt in another case is absent.
TEST(SongFiles, ReaderTolerance)
{
    const auto songs = Songs("<Songs version=\"7\" deviceId=\"3\"><song ID=\"5\" name=\"Caf\xc3\xa9\">"
                             "<Section preset=\" 12abc\" scene=\"x\"/><section preset=\"2\" scene=\"1\"/>"
                             "<Section/><Section/><Section/><Section/><Section preset=\"9\"/><Section preset=\"9\"/>"
                             "</song><Other/></Songs>");
    ASSERT_TRUE(songs.error.isEmpty()) << songs.error;
    ASSERT_EQ(songs.records.size(), 1u);
    const auto& song = songs.records[0];
    EXPECT_EQ(song.songNumber, 0u);
    EXPECT_EQ(song.name, "Caf?");
    EXPECT_EQ(song.sections[0].presetValue, 12);
    EXPECT_EQ(song.sections[0].sceneValue, 0);
    EXPECT_EQ(song.sections[1].sceneValue, 1);
    EXPECT_EQ(song.sections[5].presetValue, 0);

    std::string forty = "<Setlists><Setlist id=\"1\" name=\"Long\">";
    for (int i = 0; i < 40; ++i)
        forty += "<SongId id=\"" + std::to_string(i + 1) + "\"/>";
    forty += "</Setlist></Setlists>";
    const auto setlists = Setlists(forty);
    ASSERT_EQ(setlists.records.size(), 1u);
    EXPECT_EQ(setlists.records[0].slots[31], 32u);

    // A song numbered outside the device is kept for the import to skip, never wrapped onto a real song.
    EXPECT_EQ(Songs("<All-Songs><Song id=\"-4\"/></All-Songs>").records[0].songNumber, 128u);
}

// Bad input gives a clear error and no records.
TEST(SongFiles, RefusesBadFiles)
{
    struct Case
    {
        std::string text;
        bool songs;
        const char* error;
    };
    const Case cases[] = {
        { "not xml", true, "The file is not a readable XML file." },
        { "<All-Songs><Song name=\"Caf\xc3", true, "The file is not a readable XML file." },
        { "<All-Songs><Song id=\"1\"><Section preset=\"1025\"/></Song></All-Songs>", true,
          "Out-of-range value in Song 1, Section 1." },
        { "<All-Songs><Song/><Song><Section/><Section scene=\"9\"/></Song></All-Songs>", true,
          "Out-of-range value in Song 2, Section 2." },
        { "<All-Songs><Song><Section scene=\"-1\"/></Song></All-Songs>", true,
          "Out-of-range value in Song 1, Section 1." },
        { "<Setlists><Setlist><SongId id=\"129\"/></Setlist></Setlists>", false,
          "Out-of-range value in Setlist 1, SongId 1." },
        { "<Setlists/>", false, "The file holds no setlist." },
        { "garbage", false, "The file is not a readable XML file." },
    };
    for (const auto& c : cases)
    {
        const auto error = c.songs ? Songs(c.text).error : Setlists(c.text).error;
        const auto count = c.songs ? Songs(c.text).records.size() : Setlists(c.text).records.size();
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(count, 0u) << c.text;
    }
    const std::string huge(static_cast<size_t>(kMaxSongFileBytes) + 1, ' ');
    EXPECT_EQ(Songs(huge).error, "The file is too large.");
}
