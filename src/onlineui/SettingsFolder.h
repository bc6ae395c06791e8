#pragma once
#include <juce_core/juce_core.h>

namespace onlineui
{
// The folder a setting names when it is an existing absolute path; otherwise the user's home folder, whose path
// is then written to the setting. Without settings, the home folder.
juce::File FolderOfSetting(juce::PropertySet* settings, const juce::String& key);
}
