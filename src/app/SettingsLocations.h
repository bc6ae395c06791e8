#pragma once
#include <juce_core/juce_core.h>

namespace app
{
// The folders the settings store starts from. Tests give temp folders; the program uses the user's.
struct SettingsLocations
{
    juce::File applicationData; // ~/.config on Linux
    juce::File documents;

    static SettingsLocations ForCurrentUser();

    // <applicationData>/Quillon/Corvane: the settings file, the colour assignments, the definition cache.
    juce::File SettingsFolder() const;
    // <documents>/Quillon/Corvane: the root of the user's library folders.
    juce::File LibraryFolder() const;
};

// A folder's full path with a trailing separator.
juce::String FolderPathWithSeparator(const juce::File& folder);
}
