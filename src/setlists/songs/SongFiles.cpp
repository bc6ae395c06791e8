/*
 * Turns songs and setlists into XML files and back. The writers build a whole element tree under a
 * root that carries the device's model and firmware version, then serialise it in one shared text
 * format. The file readers load the bytes under a size cap and pass them to the byte readers,
 * which parse them and walk the root's children, checking numbers before they are narrowed. A
 * failure travels in the result's error text: one set while loading ends the read before parsing,
 * and a range error also drops the records gathered so far.
 */
#include "setlists/songs/SongFiles.h"
#include "app/GuardedXml.h"
#include "app/PlainFile.h"
#include <cstdlib>

namespace setlists
{
namespace
{
// Both limits are inclusive: a preset of 1024 and a scene of 8 are accepted, 1025 or 9 refuses the
// file.
constexpr int kMaxPresetValue = 1024;
constexpr int kMaxSceneValue = 8;

juce::XmlElement::TextFormat FileFormat()
{
    juce::XmlElement::TextFormat format;
    format.customEncoding = "UTF-8";
    format.lineWrapLength = 60;
    format.newLineChars = "\r\n";
    return format;
}

// The readers below never look at these root attributes, so a file written for another model or
// firmware is read the same way.
std::unique_ptr<juce::XmlElement> RootOf(const char* tag, const comm::FirmwareVersionInfo& facts)
{
    auto root = std::make_unique<juce::XmlElement>(tag);
    root->setAttribute("version", "1");
    root->setAttribute("deviceId", static_cast<int>(facts.model));
    root->setAttribute("deviceMajor", static_cast<int>(facts.major));
    root->setAttribute("deviceMinor", static_cast<int>(facts.minor));
    return root;
}

// A song carries its number, counted from 0, but a section carries none: its place among the
// Section children is what ReadSongs goes by, so the order written here must stay the array's
// order.
std::unique_ptr<juce::XmlElement> SongsTree(const std::vector<SONG_DATA>& songs, const comm::FirmwareVersionInfo& facts)
{
    auto root = RootOf("All-Songs", facts);
    for (const auto& song : songs)
    {
        auto* element = root->createNewChildElement("Song");
        element->setAttribute("id", static_cast<int>(song.songNumber));
        element->setAttribute("name", song.name);
        for (const auto& section : song.sections)
        {
            auto* child = element->createNewChildElement("Section");
            child->setAttribute("name", section.name);
            child->setAttribute("preset", section.presetValue);
            child->setAttribute("scene", section.sceneValue);
        }
    }
    return root;
}

// The attribute's number as the C library's atoi reads it; 0 when absent.
long long IntegerOf(const juce::XmlElement& element, const char* name)
{
    // Reading stops at the first character that is not part of a number: "12x" gives 12 and "abc"
    // gives 0. Bad text therefore shows up as a value, not as an error.
    const auto text = element.getStringAttribute(name).toStdString();
    return std::atoll(text.c_str());
}

// Both ends belong to the range. The test takes the wide type so that it can run before any cast
// to 32 bits: 4294967296 cast first would become 0 and pass as a real number.
bool InRange(long long value, long long low, long long high)
{
    return value >= low && value <= high;
}

// Indexes count from 0, messages from 1: index 0 of "Song" reads "Song 1".
juce::String Describe(const juce::String& tag, int index)
{
    return tag + " " + juce::String(index + 1);
}

std::unique_ptr<juce::XmlElement> ParseBytes(const void* data, size_t size, juce::String& error)
{
    // LoadCapped has already checked the size of a file; this covers callers that hand bytes
    // straight to ReadSongs or ReadSetlists.
    if (static_cast<juce::int64>(size) > kMaxSongFileBytes)
    {
        error = "The file is too large.";
        return nullptr;
    }
    auto root = app::ParseXml(data, size);
    if (root == nullptr)
        error = "The file is not a readable XML file.";
    return root;
}

// The first check that fails sets the error and skips the rest, so nothing is loaded before the
// size is known. Callers must test the error and not the block, which is also empty for an empty
// file.
juce::MemoryBlock LoadCapped(const juce::File& file, juce::String& error)
{
    juce::MemoryBlock bytes;
    if (!file.existsAsFile())
        error = "The file does not exist.";
    else if (!app::IsPlainFile(file))
        error = "The file could not be read.";
    else if (file.getSize() > kMaxSongFileBytes)
        error = "The file is too large.";
    else if (!file.loadFileAsData(bytes))
        error = "The file could not be read.";
    return bytes;
}
}

juce::String SongsFileText(const std::vector<SONG_DATA>& songs, const comm::FirmwareVersionInfo& facts)
{
    return SongsTree(songs, facts)->toString(FileFormat());
}

bool WriteSongsFile(const juce::File& file, const std::vector<SONG_DATA>& songs, const comm::FirmwareVersionInfo& facts)
{
    return SongsTree(songs, facts)->writeTo(file, FileFormat());
}

bool WriteSetlistsFile(const juce::File& file, const std::vector<SETLIST_DATA>& setlists,
                       const comm::FirmwareVersionInfo& facts)
{
    auto root = RootOf("Setlists", facts);
    for (const auto& setlist : setlists)
    {
        auto* element = root->createNewChildElement("Setlist");
        element->setAttribute("id", static_cast<int>(setlist.setlistNumber));
        element->setAttribute("name", setlist.name);
        // A slot of 0 is written too. ReadSetlists fills slots in the order of the SongIds, so
        // leaving one out would move every later song up a slot.
        for (const auto slot : setlist.slots)
            element->createNewChildElement("SongId")->setAttribute("id", static_cast<int>(slot));
    }
    return root->writeTo(file, FileFormat());
}

// Songs come back in file order, and two with the same id are both kept. A readable file without a
// Song gives no records and no error, unlike ReadSetlists, so a caller has to check for an empty
// list itself.
FileRecords<SONG_DATA> ReadSongs(const void* data, size_t size)
{
    FileRecords<SONG_DATA> result;
    const auto root = ParseBytes(data, size, result.error);
    if (root == nullptr)
        return result;
    int songIndex = 0;
    for (const auto* element : root->getChildIterator())
    {
        if (!element->getTagName().equalsIgnoreCase("Song"))
            continue;
        SONG_DATA song;
        const auto number = IntegerOf(*element, "id");
        // A number outside the device is kept as read (the import skips it) but cannot wrap onto a real song.
        song.songNumber = InRange(number, 0, kSongCount - 1) ? static_cast<juce::uint32>(number)
                                                             : static_cast<juce::uint32>(kSongCount);
        song.name = StorableName(element->getStringAttribute("name"));
        int sectionIndex = 0;
        for (const auto* child : element->getChildIterator())
        {
            // Sections past the sixth are skipped unchecked, which keeps the array index in
            // bounds. Children with other tags do not use up a place, and places the file does not
            // fill keep the record's defaults.
            if (sectionIndex >= kSectionCount || !child->getTagName().equalsIgnoreCase("Section"))
                continue;
            const auto preset = IntegerOf(*child, "preset");
            const auto scene = IntegerOf(*child, "scene");
            if (!InRange(preset, 0, kMaxPresetValue) || !InRange(scene, 0, kMaxSceneValue))
            {
                // Songs accepted earlier are dropped as well, so a result never holds both records
                // and an error.
                result.records.clear();
                result.error = "Out-of-range value in " + Describe("Song", songIndex) + ", "
                               + Describe("Section", sectionIndex) + ".";
                return result;
            }
            // The index moves on only once a section is accepted, so the message above names the
            // bad one: a wrong scene in the first song's third section gives "Song 1, Section 3".
            auto& section = song.sections[static_cast<size_t>(sectionIndex++)];
            section.name = StorableName(child->getStringAttribute("name"));
            section.presetValue = static_cast<juce::int32>(preset);
            section.sceneValue = static_cast<juce::int32>(scene);
        }
        result.records.push_back(song);
        ++songIndex;
    }
    return result;
}

FileRecords<SETLIST_DATA> ReadSetlists(const void* data, size_t size)
{
    FileRecords<SETLIST_DATA> result;
    const auto root = ParseBytes(data, size, result.error);
    if (root == nullptr)
        return result;
    int setlistIndex = 0;
    for (const auto* element : root->getChildIterator())
    {
        if (!element->getTagName().equalsIgnoreCase("Setlist"))
            continue;
        SETLIST_DATA setlist;
        const auto number = IntegerOf(*element, "id");
        // An id outside the setlists is read as 0, where a song's becomes kSongCount.
        setlist.setlistNumber = InRange(number, 0, kSetlistCount - 1) ? static_cast<juce::uint32>(number) : 0u;
        setlist.name = StorableName(element->getStringAttribute("name"));
        int slot = 0;
        for (const auto* child : element->getChildIterator())
        {
            if (slot >= kSlotCount || !child->getTagName().equalsIgnoreCase("SongId"))
                continue;
            const auto value = IntegerOf(*child, "id");
            // kSongCount itself is allowed because a slot holds the song's number plus one, with 0
            // for no song.
            if (!InRange(value, 0, kSongCount))
            {
                result.records.clear();
                result.error = "Out-of-range value in " + Describe("Setlist", setlistIndex) + ", "
                               + Describe("SongId", slot) + ".";
                return result;
            }
            setlist.slots[static_cast<size_t>(slot++)] = static_cast<juce::uint32>(value);
        }
        result.records.push_back(setlist);
        ++setlistIndex;
    }
    // Reached only when the file parsed and no value was out of range, so this never replaces an
    // earlier message.
    if (result.records.empty())
        result.error = "The file holds no setlist.";
    return result;
}

FileRecords<SONG_DATA> ReadSongsFile(const juce::File& file)
{
    FileRecords<SONG_DATA> result;
    const auto bytes = LoadCapped(file, result.error);
    // An empty error text is the sign that the bytes were loaded; otherwise the result goes back
    // with the loading error and no records.
    return result.error.isNotEmpty() ? result : ReadSongs(bytes.getData(), bytes.getSize());
}

FileRecords<SETLIST_DATA> ReadSetlistsFile(const juce::File& file)
{
    FileRecords<SETLIST_DATA> result;
    const auto bytes = LoadCapped(file, result.error);
    return result.error.isNotEmpty() ? result : ReadSetlists(bytes.getData(), bytes.getSize());
}
}
