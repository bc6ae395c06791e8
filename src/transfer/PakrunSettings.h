#pragma once
#include "app/XmlPropertiesFile.h"
#include "transfer/SkipList.h"
#include <memory>

namespace transfer
{
// The transfer tool's own settings: "Pakrun.settings" in "Quillon/Pakrun" under the user's application data
// folder, saved 3 s after a change.
class PakrunSettings
{
public:
    static constexpr int kSaveDelayMs = 3000;

    explicit PakrunSettings(const juce::File& applicationData);
    static juce::File FileUnder(const juce::File& applicationData);

    // "SEND_DIR" or "RCV_DIR"; empty when not set.
    juce::String ReadFolder(bool send) const;
    void WriteFolder(bool send, const juce::String& path);
    // A send or receive folder that is not set, or no longer exists, becomes home and is stored.
    void DefaultMissingFolders(const juce::File& home);
    // The folder backups are written to, when "RCV_DIR" holds an absolute path; none otherwise.
    juce::File ReadReceiveFolder() const;

    std::vector<SkipEntry> ReadSkipList() const;
    void WriteSkipList(const std::vector<SkipEntry>& entries);
    // Drops "HIDE_LEGACY", which only lives while the window is open.
    void RemoveLegacyFlag();
    bool SaveIfNeeded() { return m_file.SaveIfNeeded(); }

    app::XmlPropertiesFile& GetFile() { return m_file; }

private:
    app::XmlPropertiesFile m_file;
};
}
