/*
 * Loads a skin archive into a SkinManager, or reads single members from one, for both the prepared
 * form and the zip form. LoadArchive picks the form by the first bytes, and the loaders then adopt
 * the description before they hand over resources, so a refused description adds none. The flag
 * bytesOutliveManager decides whether the archive's bytes are copied: LoadSkinFromArchive passes
 * false, LoadCompiledInSkin true.
 */
#include "skin/SkinArchive.h"
#include "app/GuardedZip.h"
#include "skin/ArchiveMember.h"
#include "skin/FontDataCheck.h"
#include "skin/FontDataTypeface.h"
#include "skin/PreparedSkin.h"
#include "EditorSkinData.h"

namespace skin
{
namespace
{
const char* const kNotAValidSkin = "Not a valid Skin file";

// A prepared skin reads its resources where they lie; bytes that may go away are copied into the manager first.
juce::Result LoadPrepared(SkinManager& manager, const void* data, size_t size, bool bytesOutliveManager)
{
    PreparedSkin prepared(data, size);
    // Checked before KeepBytes, so a damaged skin does not overwrite the copy the manager already
    // holds.
    if (!prepared.IsValid())
        return juce::Result::fail(kNotAValidSkin);
    // Made anew over the copy, so that the member addresses passed on below point into the
    // manager's bytes and not the caller's.
    if (!bytesOutliveManager)
        prepared = PreparedSkin(manager.KeepBytes(data, size), size);
    auto result = manager.AdoptSkin(prepared.BuildDescription());
    if (result.wasOk())
        for (const auto& member : prepared.GetMembers())
            manager.AddStoredResource(member.name, member.data, member.size);
    return result;
}

// The manager keeps the archive for its typefaces, unpacked on first use; bytes that may go away are copied.
juce::Result LoadZip(SkinManager& manager, const void* archiveData, size_t archiveSize, bool bytesOutliveManager)
{
    // The last argument tells the stream to make its own copy, which then lives as long as the
    // zip.
    auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(archiveData, archiveSize, !bytesOutliveManager));
    if (zip == nullptr)
        return juce::Result::fail(kNotAValidSkin);
    const int index = zip->getIndexOfFileName("__components.xml");
    juce::MemoryBlock description;
    // The index is negative when the archive has no such entry; it must be tested before the read.
    if (index < 0 || !ReadArchiveMember(*zip, index, description))
        return juce::Result::fail(kNotAValidSkin);

    auto result = manager.LoadSkin(&description);
    // Ownership of the zip goes to the manager, which unpacks typefaces from it later.
    if (result.wasOk())
        result = manager.LoadResources(std::move(zip));
    return result;
}

juce::Result LoadArchive(SkinManager& manager, const void* archiveData, size_t archiveSize, bool bytesOutliveManager)
{
    if (archiveData == nullptr || archiveSize == 0)
        return juce::Result::fail(kNotAValidSkin);
    // The magic alone decides: a prepared skin damaged further on fails and is not tried as a zip.
    if (PreparedSkin::StartsLikePreparedSkin(archiveData, archiveSize))
        return LoadPrepared(manager, archiveData, archiveSize, bytesOutliveManager);
    return LoadZip(manager, archiveData, archiveSize, bytesOutliveManager);
}
}

// The caller may free the bytes as soon as this returns.
juce::Result LoadSkinFromArchive(SkinManager& manager, const void* archiveData, size_t archiveSize)
{
    return LoadArchive(manager, archiveData, archiveSize, false);
}

SkinArchiveBytes GetEditorSkinArchive()
{
    return { EditorSkinData::editor_skin_prepared, (size_t) EditorSkinData::editor_skin_preparedSize };
}

bool ReadSkinArchiveMember(SkinArchiveBytes archive, const juce::String& entryName, juce::MemoryBlock& out,
                           size_t maxBytes)
{
    // Emptied first, so that a refusal below does not leave the bytes of an earlier read.
    out.reset();
    if (archive.data == nullptr || archive.size == 0)
        return false;
    if (PreparedSkin::StartsLikePreparedSkin(archive.data, archive.size))
    {
        const void* data = nullptr;
        size_t size = 0;
        // Each call checks the whole prepared skin again before it searches. A member of exactly
        // maxBytes is still accepted.
        if (!PreparedSkin(archive.data, archive.size).FindMember(entryName, data, size) || size > maxBytes)
            return false;
        // Copied, because data points into the archive itself.
        out.replaceAll(data, size);
        return true;
    }
    const auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(archive.data, archive.size, false));
    // An archive that does not open gives -1, which ends the next line before zip is dereferenced.
    const int index = zip != nullptr ? zip->getIndexOfFileName(entryName) : -1;
    return index >= 0 && ReadArchiveMember(*zip, index, out, maxBytes);
}

juce::Typeface::Ptr ReadEditorSkinTypeface(const juce::String& entryName)
{
    juce::MemoryBlock bytes;
    // A missing entry and unusable font data both end in null; the data is tested before a
    // typeface is made from it.
    if (!ReadSkinArchiveMember(GetEditorSkinArchive(), entryName, bytes)
        || !IsUsableFontData(bytes.getData(), bytes.getSize()))
        return nullptr;
    return CreateTypefaceFromFontData(bytes.getData(), bytes.getSize());
}

juce::Result LoadCompiledInSkin(SkinManager& manager, SkinArchiveBytes archive)
{
    return LoadArchive(manager, archive.data, archive.size, true);
}

juce::Result LoadEditorSkin(SkinManager& manager)
{
    return LoadCompiledInSkin(manager, GetEditorSkinArchive());
}
}
