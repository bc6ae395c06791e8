#pragma once
#include "app/GlobalConfiguration.h"
#include "setlists/songs/SongSetListThread.h"
#include <functional>
#include <vector>

namespace app
{
class UiPrompts;
}

namespace setlists
{
// The songs and setlists dialog's files: an import is read, confirmed and handed to its job; an export's job
// reads the device, and the records it read wait to be saved where the player chooses. The settings remember
// the folders (none: the documents folder, not remembered); the prompts hang over owner.
class SongFileTransfer
{
public:
    using StartJob = std::function<bool(SongSetListThread::JOB, const std::function<void(SongSetListThread&)>&)>;
    struct Links
    {
        app::UiPrompts& prompts;
        juce::Component& owner;
        app::GlobalConfiguration* settings = nullptr;
        // Starts a job unless one runs; the fields are set by its prepare before the thread starts.
        StartJob startJob;
        // The device the files are written for.
        std::function<comm::FirmwareVersionInfo()> deviceFacts;
    };

    explicit SongFileTransfer(Links links);

    // "Import All Songs" writes the file's songs over the device's.
    void ImportSongs();
    // One setlist of a file goes into the active one; several go into setlists 1 onwards.
    void ImportSetlists(int activeSetlist);
    // The end of a job: an export's records wait to be saved unless values could not be read; an import that
    // cut short says where it stopped and what it stored. Other jobs leave the files alone.
    void TakeResults(SongSetListThread& worker);
    bool IsSongsExportReady() const { return m_songsExportReady; }
    bool IsSetlistsExportReady() const { return m_setlistsExportReady; }
    // Asks for a file and writes the export whose job has ended (message thread, never inside the heartbeat).
    void SaveReadyExports();

private:
    // What an import that failed stored, and where it stopped.
    static juce::String ImportStopped(const SongSetListThread& worker);
    void SaveSongs();
    void SaveSetlists();
    // The folder of a setting made valid, and the setting after a choice; without settings the documents folder.
    juce::String FolderOf(juce::String app::GlobalConfiguration::*folder) const;
    void RememberFolder(juce::String app::GlobalConfiguration::*folder, const juce::File& chosen);
    bool Ask(const juce::String& question);
    void Warn(const juce::String& message);

    Links m_links;
    std::vector<SONG_DATA> m_songs;
    std::vector<SETLIST_DATA> m_setlists;
    bool m_songsExportReady = false;
    bool m_setlistsExportReady = false;
};
}
