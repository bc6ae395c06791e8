/*
 * Reads an archive into a bundle: the map first, then the preset, cab and NAM members that the map
 * names. Each step depends on the one before, and the first failure ends the read with its text.
 * Everything is collected in a local bundle that is copied to the caller's only at the end. One
 * member reader serves the whole archive, applies the size caps and remembers successful reads, so
 * entries that name the same member unpack it once.
 */
#include "bundle/BundleReader.h"
#include "app/GuardedXml.h"
#include "app/GuardedZip.h"
#include "bundle/BundleMap.h"
#include "bundle/BundleMemberNames.h"
#include "ir/CabImage.h"
#include "app/PlainFile.h"
#include <map>

namespace bundle
{
namespace
{
enum class MemberRead
{
    Ok,
    Missing,
    Unreadable,
    Empty,
    TooLarge
};

// Reads members by exact name, each at most its cap, and keeps what it read for entries that share a member.
class MemberReader
{
public:
    explicit MemberReader(juce::ZipFile& zip) : m_zip(zip) {}

    MemberRead Read(const juce::String& name, int cap, juce::MemoryBlock& out)
    {
        const auto cached = m_read.find(name);
        if (cached != m_read.end())
        {
            // The cap belongs to the kind of entry, not to the member, so it is tested again on a
            // cached block. A 600 KB member read for a cab (cap 1024 KB) is still too large when a
            // NAM entry (cap 512 KB) names it.
            if (static_cast<int>(cached->second.getSize()) > cap)
                return MemberRead::TooLarge;
            out = cached->second;
            return MemberRead::Ok;
        }
        const int index = m_zip.getIndexOfFileName(name, false);
        if (index < 0 || name.isEmpty())
            return MemberRead::Missing;
        std::unique_ptr<juce::InputStream> stream(m_zip.createStreamForEntry(index));
        if (stream == nullptr)
            return MemberRead::Unreadable;
        juce::MemoryBlock bytes;
        // Asks for one byte more than the cap: getting cap + 1 bytes proves the member is too
        // large without unpacking the rest, and without relying on the size the archive states.
        const auto got = stream->readIntoMemoryBlock(bytes, static_cast<ssize_t>(cap) + 1);
        if (got > static_cast<size_t>(cap))
            return MemberRead::TooLarge;
        if (got == 0)
            return MemberRead::Empty;
        // The copy to out has to come before the move, which empties bytes. Failures are not
        // cached, so a missing member is looked up again for each entry that names it.
        out = bytes;
        m_read.emplace(name, std::move(bytes));
        return MemberRead::Ok;
    }

private:
    juce::ZipFile& m_zip;
    std::map<juce::String, juce::MemoryBlock> m_read;
};

// Stands in for the member of an empty slot: 8192 bytes of 0xFF with the empty-slot name set on
// top. The fill must come first, or it would wipe the name.
juce::MemoryBlock EmptyCabImage()
{
    juce::MemoryBlock image(kEmptyCabImageBytes);
    image.fillWith(0xFF);
    ir::SetCabIrName(static_cast<juce::uint8*>(image.getData()), kEmptySlotName);
    return image;
}

// The failure text for one entry's member, empty when it was read. kind starts a sentence, kindInText stands
// inside one ("Cab" and "cab").
juce::String MemberFailure(MemberRead result, const juce::String& kind, const juce::String& kindInText,
                           const juce::String& member)
{
    switch (result)
    {
        case MemberRead::Ok: return {};
        case MemberRead::Missing: return kind + " file not found: " + member;
        case MemberRead::Unreadable: return "Unable to read " + kindInText + " file: " + member;
        case MemberRead::Empty: return "Unable to read " + kindInText + " file - file contained zero bytes: " + member;
        case MemberRead::TooLarge: return kind + " file is too large: " + member;
    }
    return {};
}

juce::String ReadArchive(juce::InputStream& archive, BUNDLE_DATA& bundle)
{
    const auto zip = app::OpenZip(archive);
    if (zip == nullptr)
        return "The bundle file is damaged: a file name inside it is not readable text";
    MemberReader members(*zip);
    // Filled in place of the caller's bundle, so that an early return leaves that one as it was.
    BUNDLE_DATA read;

    juce::MemoryBlock mapBytes;
    switch (members.Read(kMapMemberName, kMaxMapBytes, mapBytes))
    {
        case MemberRead::Ok: break;
        case MemberRead::Missing: return "Bundle map file not found";
        case MemberRead::Unreadable: return "Unable to read bundle map file";
        case MemberRead::Empty: return "Unable to read bundle map file - file contained zero bytes";
        case MemberRead::TooLarge: return "Bundle map file is too large";
    }

    // A null map leaves version at its default of 2, which passes the test below; the read then
    // ends at the empty preset name with "Preset file not found". A parsed map without a version
    // reads 0 and is refused here.
    ReadBundleMap(app::ParseXml(mapBytes).get(), read);
    if (read.version != 1 && read.version != 2)
        return "Bundle map contains invalid version number";
    // 96 cabs are 4 x 4 x 4 Cabinet slots plus 4 x 4 x 2 IR Player slots, and 16 NAM models are 4
    // x 4 channels. Testing the counts here bounds the work before any listed member is unpacked.
    if (read.cabs.size() > kMaxCabEntries || read.nams.size() > kMaxNamEntries)
        return "Bundle map lists too many cabs or NAM models";

    // An empty name is let through on purpose of the message: Read reports it as missing, which
    // gives "Preset file not found" instead of an invalid name.
    if (read.file.isNotEmpty() && !IsSafeMemberName(read.file))
        return "Invalid preset file name: " + read.file;
    switch (members.Read(read.file, kMaxPresetBytes, read.data))
    {
        case MemberRead::Ok: break;
        case MemberRead::Missing: return "Preset file not found";
        case MemberRead::Unreadable: return "Unable to read preset file";
        case MemberRead::Empty: return "Unable to read preset file - file contained zero bytes";
        case MemberRead::TooLarge: return "Preset file is too large: " + read.file;
    }

    for (auto* cab : read.cabs)
    {
        if (!IsSafeMemberName(cab->file))
            return "Invalid cab file name: " + cab->file;
        auto result = members.Read(cab->file, kMaxCabBytes, cab->data);
        // Only a missing member is replaced, and only for these two exact names. A member that
        // exists but holds zero bytes still fails, and the name check above applies to empty slots
        // too.
        if (result == MemberRead::Missing && (cab->name == "EMPTY" || cab->name == kEmptySlotName))
        {
            cab->data = EmptyCabImage();
            result = MemberRead::Ok;
        }
        const auto failure = MemberFailure(result, "Cab", "cab", cab->file);
        if (failure.isNotEmpty())
            return failure;
    }

    for (auto* nam : read.nams)
    {
        if (!IsSafeMemberName(nam->file))
            return "Invalid NAM file name: " + nam->file;
        const auto failure = MemberFailure(members.Read(nam->file, kMaxNamBytes, nam->data), "NAM", "NAM", nam->file);
        if (failure.isNotEmpty())
            return failure;
    }

    // Deep copy of the finished result; it also drops whatever entries the caller's bundle held.
    bundle = read;
    return {};
}
}

juce::String ReadBundleFile(const juce::File& file, BUNDLE_DATA& bundle)
{
    if (file.getFullPathName().isEmpty() || !file.existsAsFile())
        return "File does not exist";
    // A file of exactly 134217728 bytes still passes; the text then gives the limit as 128 MB.
    if (file.getSize() > kMaxBundleFileBytes)
        return "The bundle file is larger than " + juce::String(kMaxBundleFileBytes / (1024 * 1024)) + " MB";
    if (!app::IsPlainFile(file))
        return "Unable to open the bundle file: it is not a plain file";
    juce::FileInputStream in(file);
    if (in.failedToOpen())
        return "Unable to open the bundle file: " + in.getStatus().getErrorMessage();
    return ReadArchive(in, bundle);
}

juce::String ReadBundleArchive(const void* data, size_t size, BUNDLE_DATA& bundle)
{
    // The stream reads the caller's bytes in place (false means no copy), so data must stay valid
    // until this returns.
    juce::MemoryInputStream in(data, size, false);
    return ReadArchive(in, bundle);
}
}
