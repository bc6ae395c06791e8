#pragma once
#include <juce_core/juce_core.h>

namespace testsupport
{
// A fresh folder under the system temp folder, deleted with everything in it when the object goes.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const juce::File& get() const { return m_folder; }
    juce::File child(const juce::String& relativePath) const { return m_folder.getChildFile(relativePath); }

private:
    juce::File m_folder;
};

// The source tree's root, for tests that read committed data files.
juce::File sourceRoot();
}
