#pragma once
#include <juce_events/juce_events.h>

namespace app
{
// A key-value file in JUCE's XML properties layout (<PROPERTIES><VALUE name="…" val="…"/>…</PROPERTIES>), read
// through the guarded XML parser. A change is saved after millisecondsBeforeSaving (at once for 0, only by
// SaveIfNeeded for a negative value); the file is replaced through a temporary file. Message thread only.
class XmlPropertiesFile : public juce::PropertySet, private juce::Timer
{
public:
    XmlPropertiesFile(const juce::File& file, int millisecondsBeforeSaving);
    ~XmlPropertiesFile() override;

    // False when the file exists but could not be read (the next save replaces it).
    bool IsValidFile() const { return m_loadedOk; }
    bool SaveIfNeeded();
    bool Save();
    const juce::File& GetFile() const { return m_file; }

protected:
    void propertyChanged() override;

private:
    // Called on the message thread: the delayed save after a change.
    void timerCallback() override;
    bool Load();

    juce::File m_file;
    int m_millisecondsBeforeSaving;
    bool m_loadedOk = true;
    bool m_needsWriting = false;
};
}
