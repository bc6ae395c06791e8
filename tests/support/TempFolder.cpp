#include "TempFolder.h"

#include <stdlib.h>

#include <stdexcept>

#include <vector>

namespace testsupport
{
namespace
{
// mkdtemp picks a random name and creates it in one step, so test processes running side by side
// never share (and delete) each other's folder.
juce::File MakeUniqueFolder()
{
    const auto pattern = juce::File::getSpecialLocation(juce::File::tempDirectory)
                             .getChildFile("corvane-test-XXXXXX")
                             .getFullPathName()
                             .toStdString();
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    if (mkdtemp(path.data()) == nullptr)
        throw std::runtime_error("unable to create a temporary folder");
    return juce::File(juce::String(path.data()));
}
}

TempFolder::TempFolder() : m_folder(MakeUniqueFolder()) {}

TempFolder::~TempFolder()
{
    m_folder.deleteRecursively();
}

juce::File sourceRoot()
{
    const auto fromEnvironment = juce::SystemStats::getEnvironmentVariable("CORVANE_SOURCE_DIR", {});
    if (fromEnvironment.isNotEmpty())
        return juce::File(fromEnvironment);
    return juce::File(CORVANE_SOURCE_DIR);
}
}
