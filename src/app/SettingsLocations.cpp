#include "app/SettingsLocations.h"

namespace app
{
namespace
{
juce::File MakerAndProgramFolder(const juce::File& root)
{
    return root.getChildFile("Quillon").getChildFile("Corvane");
}
}

SettingsLocations SettingsLocations::ForCurrentUser()
{
    return { juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory),
             juce::File::getSpecialLocation(juce::File::userDocumentsDirectory) };
}

juce::File SettingsLocations::SettingsFolder() const
{
    return MakerAndProgramFolder(applicationData);
}

juce::File SettingsLocations::LibraryFolder() const
{
    return MakerAndProgramFolder(documents);
}

juce::String FolderPathWithSeparator(const juce::File& folder)
{
    return folder.getFullPathName() + juce::File::getSeparatorString();
}
}
