/*
 * Moves effect definition caches between one shared folder and each rig's own folder. Seeding
 * copies what is shared into the rig's folder; publishing copies back just the file names the
 * shared folder lacks.
 */
#include "SharedDefinitionsCache.h"
#include "TempFolder.h"

#include <cstdlib>

namespace testsupport
{
namespace
{
juce::File SharedFolder()
{
    static const juce::File folder = [] {
        const auto* shared = std::getenv("CORVANE_TEST_DEFINITIONS_CACHE");
        // An empty variable counts as unset.
        if (shared != nullptr && *shared != 0)
            return juce::File(juce::String::fromUTF8(shared)).getChildFile("rigs");
        // Static, because TempFolder deletes its folder when destroyed: a plain local would be
        // gone as soon as the lambda returned its path.
        static TempFolder processFolder;
        return processFolder.get();
    }();
    folder.createDirectory();
    return folder;
}
}

juce::String SeedDefinitionsCache(const juce::File& rigFolder)
{
    rigFolder.createDirectory();
    for (const auto& cache : SharedFolder().findChildFiles(juce::File::findFiles, false, "effectDefinitions_*.cache"))
        cache.copyFileTo(rigFolder.getChildFile(cache.getFileName()));
    return rigFolder.getFullPathName() + juce::File::getSeparatorString();
}

void PublishDefinitionsCache(const juce::File& rigFolder)
{
    const auto shared = SharedFolder();
    for (const auto& cache : rigFolder.findChildFiles(juce::File::findFiles, false, "effectDefinitions_*.cache"))
    {
        // Caches match by file name alone; their contents are not compared.
        const auto target = shared.getChildFile(cache.getFileName());
        if (target.existsAsFile())
            continue;
        // Through a temporary file, so a rig of another process never sees half a cache.
        juce::TemporaryFile temp(target, juce::TemporaryFile::useHiddenFile);
        if (cache.copyFileTo(temp.getFile()))
            temp.overwriteTargetFileWithTemporary();
    }
}
}
