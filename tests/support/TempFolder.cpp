#include "TempFolder.h"

namespace testsupport
{
TempFolder::TempFolder()
    : m_folder(juce::File::getSpecialLocation(juce::File::tempDirectory)
                   .getNonexistentChildFile("corvane-test", "", false))
{
    m_folder.createDirectory();
}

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
