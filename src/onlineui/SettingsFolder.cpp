/*
 * Reads a folder setting and repairs it in passing, so the next read finds a usable path.
 */
#include "onlineui/SettingsFolder.h"

namespace onlineui
{
juce::File FolderOfSetting(juce::PropertySet* settings, const juce::String& key)
{
    const auto home = juce::File::getSpecialLocation(juce::File::userHomeDirectory);
    if (settings == nullptr)
        return home;
    const auto stored = settings->getValue(key);
    // juce::File expects an absolute path, so that is tested first.
    if (stored.isNotEmpty() && juce::File::isAbsolutePath(stored) && juce::File(stored).exists())
        return juce::File(stored);
    settings->setValue(key, home.getFullPathName());
    return home;
}
}
