/*
 * Packs a bundle into an archive and writes it to a file. The version and member names are settled
 * first, because the map text records them and the members are stored under the same names.
 * Building changes the bundle it is given: its version, preset file name, entry names and shared
 * marks. The size limits come from the reader.
 */
#include "bundle/BundleWriter.h"
#include "app/StringHelpers.h"
#include "bundle/BundleMap.h"
#include "bundle/BundleMemberNames.h"
#include "bundle/BundleReader.h"

namespace bundle
{
namespace
{
// owners and taken grow together and hold distinct names, so an entry matches at most one owner.
// Take three cabs named A with member cabs/A.syx: the first owns it, the second with equal bytes
// is shared, and the third with other bytes becomes something like cabs/A-1f3c.syx.
template <typename Entry>
void SettleList(juce::OwnedArray<Entry>& entries, const char* folder)
{
    juce::Array<const Entry*> owners;
    juce::StringArray taken;
    for (auto* entry : entries)
    {
        if (entry->data.isEmpty())
            continue;
        const Entry* owner = nullptr;
        for (const auto* earlier : owners)
            if (earlier->file == entry->file)
                owner = earlier;
        entry->shared = owner != nullptr && owner->data == entry->data;
        if (entry->shared)
            continue;
        // Requiring the folder prefix keeps cabs, NAM models and the root members (map and preset)
        // from ever sharing a name.
        if (owner != nullptr || !IsSafeMemberName(entry->file) || !entry->file.startsWith(folder))
            entry->file = UniqueMemberName(folder, entry->name, taken);
        owners.add(entry);
        taken.add(entry->file);
    }
}

// The stream reads the bytes in place (copying an empty block is undefined in JUCE): they must outlive the
// builder's writeToStream.
void AddMember(juce::ZipFile::Builder& zip, const juce::MemoryBlock& bytes, const juce::String& name)
{
    zip.addEntry(new juce::MemoryInputStream(bytes.getData(), bytes.getSize(), false), 9, name,
                 juce::Time::getCurrentTime());
}
}

void SettleMemberNames(BUNDLE_DATA& bundle)
{
    SettleList(bundle.cabs, kCabFolder);
    SettleList(bundle.nams, kNamFolder);
}

juce::MemoryBlock BuildBundleArchive(BUNDLE_DATA& bundle)
{
    // Counts entries, not data: a NAM entry without bytes still makes this version 2.
    bundle.version = bundle.nams.isEmpty() ? 1 : 2;
    // The preset has to sit at the root and must not take the map's own name.
    if (!IsSafeMemberName(bundle.file) || bundle.file.containsChar('/') || bundle.file == kMapMemberName)
        bundle.file = PresetMemberName(bundle.name);
    SettleMemberNames(bundle);

    juce::ZipFile::Builder zip;
    const auto mapText = BundleMapText(bundle);
    // Kept in a named local because the zip entry reads these bytes only when writeToStream runs.
    const juce::MemoryBlock mapBytes(mapText.toRawUTF8(), mapText.getNumBytesAsUTF8());
    AddMember(zip, mapBytes, kMapMemberName);
    AddMember(zip, bundle.data, bundle.file);
    for (const auto* cab : bundle.cabs)
        if (!cab->data.isEmpty() && !cab->shared)
            AddMember(zip, cab->data, cab->file);
    for (const auto* nam : bundle.nams)
        if (!nam->data.isEmpty() && !nam->shared)
            AddMember(zip, nam->data, nam->file);

    juce::MemoryOutputStream out;
    zip.writeToStream(out, nullptr);
    return out.getMemoryBlock();
}

juce::File BundleFileFor(const juce::File& chosen)
{
    if (chosen.getFileExtension().equalsIgnoreCase(kBundleExtension))
        return chosen;
    // Appends instead of replacing the extension, so "Lead v1.2" becomes "Lead v1.2.lumBundle" and
    // not "Lead v1.lumBundle".
    return juce::File(chosen.getFullPathName() + kBundleExtension);
}

juce::String OversizedMember(const BUNDLE_DATA& bundle)
{
    if (bundle.data.getSize() > static_cast<size_t>(kMaxPresetBytes))
        return bundle.name;
    for (const auto* cab : bundle.cabs)
        if (cab->data.getSize() > static_cast<size_t>(kMaxCabBytes))
            return cab->name;
    for (const auto* nam : bundle.nams)
        if (nam->data.getSize() > static_cast<size_t>(kMaxNamBytes))
            return nam->name;
    return {};
}

juce::String WriteBundleFile(BUNDLE_DATA& bundle, const juce::File& chosen)
{
    // Runs before the build, so a refused bundle is left unchanged.
    const auto oversized = OversizedMember(bundle);
    if (oversized.isNotEmpty())
        return "Unable to export the preset bundle.\n\"" + oversized + "\" is too large for a bundle.";
    const auto bytes = BuildBundleArchive(bundle);
    juce::String error;
    app::WriteMemoryBlockToFile(error, BundleFileFor(chosen).getFullPathName(), bytes);
    return error;
}
}
