#include "skin/SkinArchive.h"
#include "app/GuardedZip.h"
#include "skin/ArchiveMember.h"
#include "skin/FontDataCheck.h"
#include "EditorSkinData.h"

namespace skin
{
namespace
{
// The manager keeps the archive for its typefaces, unpacked on first use; bytes that may go away are copied.
juce::Result LoadArchive(SkinManager& manager, const void* archiveData, size_t archiveSize, bool bytesOutliveManager)
{
    if (archiveData == nullptr || archiveSize == 0)
        return juce::Result::fail("Not a valid Skin file");

    auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(archiveData, archiveSize, !bytesOutliveManager));
    if (zip == nullptr)
        return juce::Result::fail("Not a valid Skin file");
    const int index = zip->getIndexOfFileName("__components.xml");
    juce::MemoryBlock description;
    if (index < 0 || !ReadArchiveMember(*zip, index, description))
        return juce::Result::fail("Not a valid Skin file");

    auto result = manager.LoadSkin(&description);
    if (result.wasOk())
        result = manager.LoadResources(std::move(zip));
    return result;
}
}

juce::Result LoadSkinFromArchive(SkinManager& manager, const void* archiveData, size_t archiveSize)
{
    return LoadArchive(manager, archiveData, archiveSize, false);
}

SkinArchiveBytes GetEditorSkinArchive()
{
    return { EditorSkinData::editor_skin_zip, (size_t) EditorSkinData::editor_skin_zipSize };
}

juce::Typeface::Ptr ReadEditorSkinTypeface(const juce::String& entryName)
{
    const auto archive = GetEditorSkinArchive();
    const auto zip = app::OpenZip(std::make_unique<juce::MemoryInputStream>(archive.data, archive.size, false));
    const int index = zip != nullptr ? zip->getIndexOfFileName(entryName) : -1;
    juce::MemoryBlock bytes;
    if (index < 0 || !ReadArchiveMember(*zip, index, bytes) || !IsUsableFontData(bytes.getData(), bytes.getSize()))
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor(bytes.getData(), bytes.getSize());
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
