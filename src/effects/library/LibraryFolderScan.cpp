/*
 * Collects block files by walking the folder tree depth first, with one set of resolved folder
 * paths shared by the whole recursion, and sorts the result at the end.
 */
#include "effects/library/LibraryFolderScan.h"
#include <climits>
#include <cstdlib>
#include <algorithm>
#include <set>

namespace effects
{
namespace
{
juce::String RealPath(const juce::File& folder)
{
    char buffer[PATH_MAX];
    if (::realpath(folder.getFullPathName().toRawUTF8(), buffer) == nullptr)
        return {};
    return juce::String::fromUTF8(buffer);
}

void Collect(const juce::File& folder, std::set<juce::String>& visited, std::vector<juce::File>& out)
{
    // The resolved path is recorded before the folder's entries are read, so a link back to a
    // parent finds it already there and returns. A folder that can't be resolved is skipped.
    const auto real = RealPath(folder);
    if (real.isEmpty() || !visited.insert(real).second)
        return;

    for (const auto& entry : juce::RangedDirectoryIterator(folder, false, "*", juce::File::findFilesAndDirectories,
                                                           juce::File::FollowSymlinks::yes))
    {
        const auto file = entry.getFile();
        if (file.isDirectory())
            Collect(file, visited, out);
        else if (file.getFileName().matchesWildcard("*.blk", false))
            out.push_back(file);
    }
}
}

std::vector<juce::File> FindBlockFiles(const juce::File& folder)
{
    std::set<juce::String> visited;
    std::vector<juce::File> files;
    if (folder.isDirectory())
        Collect(folder, visited, files);
    // Directory order depends on the file system; sorting gives the same order for the same paths.
    std::sort(files.begin(), files.end(),
              [](const juce::File& a, const juce::File& b) { return a.getFullPathName() < b.getFullPathName(); });
    return files;
}
}
