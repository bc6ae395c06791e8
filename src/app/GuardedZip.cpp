#include "app/GuardedZip.h"
#include "app/Utf8Text.h"
#include <cstring>

namespace app
{
namespace
{
constexpr juce::uint32 kEndOfDirectory = 0x06054b50;
constexpr juce::uint32 kDirectoryEntry = 0x02014b50;
constexpr size_t kEntryHeaderBytes = 46;
constexpr size_t kEndRecordBytes = 22;
constexpr juce::int64 kEndRecordSearch = 1048576;

juce::uint32 Little16(const char* bytes)
{
    const auto* b = reinterpret_cast<const juce::uint8*>(bytes);
    return static_cast<juce::uint32>(b[0] | (b[1] << 8));
}

juce::uint32 Little32(const char* bytes)
{
    const auto* b = reinterpret_cast<const juce::uint8*>(bytes);
    return static_cast<juce::uint32>(b[0]) | (static_cast<juce::uint32>(b[1]) << 8)
           | (static_cast<juce::uint32>(b[2]) << 16) | (static_cast<juce::uint32>(b[3]) << 24);
}

// The directory's start and its declared number of entries, 0 when no end record is found. The search steps
// back from the end a record's length at a time, keeping the first four bytes of the step before so that a
// signature across two steps is seen, and takes the first signature within a step: a different choice would
// check another directory than the one the zip reader then reads.
juce::int64 FindDirectory(juce::InputStream& in, int& entries)
{
    auto pos = in.getTotalLength();
    const auto lowest = juce::jmax(static_cast<juce::int64>(0), pos - kEndRecordSearch);
    char window[32] = {};
    while (pos > lowest)
    {
        pos = juce::jmax(static_cast<juce::int64>(0), pos - static_cast<juce::int64>(kEndRecordBytes));
        in.setPosition(pos);
        std::memcpy(window + kEndRecordBytes, window, 4);
        if (in.read(window, static_cast<int>(kEndRecordBytes)) != static_cast<int>(kEndRecordBytes))
            return 0;
        for (size_t i = 0; i < kEndRecordBytes; ++i)
        {
            if (Little32(window + i) != kEndOfDirectory)
                continue;
            in.setPosition(pos + static_cast<juce::int64>(i));
            in.read(window, static_cast<int>(kEndRecordBytes));
            entries = static_cast<int>(Little16(window + 10));
            auto offset = static_cast<juce::int64>(Little32(window + 16));
            if (offset >= 4)
            {
                // Some writers point just past the first entry's signature.
                in.setPosition(offset);
                if (static_cast<juce::uint32>(in.readInt()) != kDirectoryEntry)
                {
                    in.setPosition(offset - 4);
                    if (static_cast<juce::uint32>(in.readInt()) == kDirectoryEntry)
                        offset -= 4;
                }
            }
            return offset;
        }
    }
    return 0;
}
}

bool ZipNamesAreText(juce::InputStream& archive)
{
    int entries = 0;
    const auto start = FindDirectory(archive, entries);
    const auto total = archive.getTotalLength();
    if (start < 0 || start >= total)
        return true;
    const auto size = static_cast<size_t>(total - start);
    archive.setPosition(start);
    juce::MemoryBlock directory;
    if (archive.readIntoMemoryBlock(directory, static_cast<ssize_t>(size)) != size)
        return true;
    const auto* bytes = static_cast<const char*>(directory.getData());
    size_t pos = 0;
    for (int i = 0; i < entries; ++i)
    {
        if (pos + kEntryHeaderBytes > size)
            break;
        const auto* entry = bytes + pos;
        const size_t nameBytes = Little16(entry + 28);
        if (pos + kEntryHeaderBytes + nameBytes > size)
            break;
        if (!PassesTextDoorUnchanged(entry + kEntryHeaderBytes, nameBytes))
            return false;
        pos += kEntryHeaderBytes + nameBytes + Little16(entry + 30) + Little16(entry + 32);
    }
    return true;
}

std::unique_ptr<juce::ZipFile> OpenZip(std::unique_ptr<juce::InputStream> archive)
{
    if (archive == nullptr || !ZipNamesAreText(*archive))
        return nullptr;
    return std::make_unique<juce::ZipFile>(archive.release(), true);
}

std::unique_ptr<juce::ZipFile> OpenZip(juce::InputStream& archive)
{
    if (!ZipNamesAreText(archive))
        return nullptr;
    return std::make_unique<juce::ZipFile>(archive);
}
}
