#include "skin/SkinArchive.h"
#include "skin/ArchiveMember.h"
#include "EditorSkinData.h"

namespace skin
{
juce::Result LoadSkinFromArchive(SkinManager& manager, const void* archiveData, size_t archiveSize)
{
    if (archiveData == nullptr || archiveSize == 0)
        return juce::Result::fail("Not a valid Skin file");

    juce::ZipFile zip(new juce::MemoryInputStream(archiveData, archiveSize, false), true);
    const int index = zip.getIndexOfFileName("__components.xml");
    juce::MemoryBlock description;
    if (index < 0 || !ReadArchiveMember(zip, index, description))
        return juce::Result::fail("Not a valid Skin file");

    auto result = manager.LoadSkin(&description);
    if (result.wasOk())
        result = manager.LoadResources(zip);
    return result;
}

SkinArchiveBytes GetEditorSkinArchive()
{
    return { EditorSkinData::editor_skin_zip, (size_t) EditorSkinData::editor_skin_zipSize };
}

juce::Result LoadEditorSkin(SkinManager& manager)
{
    const auto archive = GetEditorSkinArchive();
    return LoadSkinFromArchive(manager, archive.data, archive.size);
}
}
