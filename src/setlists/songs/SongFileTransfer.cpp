/*
 * Moves songs and setlists between files and the device jobs. An import picks and reads a file,
 * asks for consent and starts a job that receives the records. An export runs the other way:
 * TakeResults copies the finished worker's records and marks them ready, and a later
 * SaveReadyExports asks for a file and writes it. Both directions share m_songs and m_setlists, so
 * an import begun between those two calls would replace the records waiting to be saved.
 */
#include "setlists/songs/SongFileTransfer.h"
#include "app/StringHelpers.h"
#include "app/UiPrompts.h"
#include "setlists/songs/ImportStopText.h"
#include "setlists/songs/SongFiles.h"

namespace setlists
{
namespace
{
// The chosen path with the extension appended unless it already ends in it (in any case).
juce::File WithExtension(const juce::File& chosen, const juce::String& extension)
{
    // The extension is appended, never swapped: with ".ext", "live.old" becomes "live.old.ext",
    // while "live.EXT" stays as it is.
    const auto path = chosen.getFullPathName();
    return path.endsWithIgnoreCase(extension) ? chosen : juce::File(path + extension);
}
}

SongFileTransfer::SongFileTransfer(Links links) : m_links(std::move(links)) {}

bool SongFileTransfer::Ask(const juce::String& question)
{
    return m_links.prompts.AskOkCancel(app::UiPrompts::Icon::Info, "Corvane", question, "OK", "Cancel");
}

void SongFileTransfer::Warn(const juce::String& message)
{
    m_links.prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", message, &m_links.owner);
}

juce::String SongFileTransfer::FolderOf(juce::String app::GlobalConfiguration::*folder) const
{
    // Works on a copy of the setting, so whatever EnsureExistingFolder does to the path is not
    // stored; only RememberFolder changes the setting. Without settings the path starts out empty.
    juce::String path = m_links.settings != nullptr ? m_links.settings->*folder : juce::String();
    app::EnsureExistingFolder(path);
    return path;
}

void SongFileTransfer::RememberFolder(juce::String app::GlobalConfiguration::*folder, const juce::File& chosen)
{
    // Stores the folder of the chosen file, not the file. The member pointer selects the setting,
    // which lets imports and exports each remember their own folder.
    if (m_links.settings != nullptr)
        m_links.settings->*folder = chosen.getParentDirectory().getFullPathName();
}

void SongFileTransfer::ImportSongs()
{
    // Cancelling the chooser returns before anything changes, so the remembered folder and the
    // records held from earlier stay.
    juce::File chosen;
    if (!m_links.prompts.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Songs",
                                    juce::File(FolderOf(&app::GlobalConfiguration::m_mruDirImport)), "*.lum-songs",
                                    chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirImport, chosen);
    // Old records go before the file is checked, so a missing or unreadable file leaves the list
    // empty instead of holding the previous import.
    m_songs.clear();
    if (chosen == juce::File() || !chosen.existsAsFile())
        return;
    auto read = ReadSongsFile(chosen);
    if (read.error.isNotEmpty())
    {
        Warn(read.error);
        return;
    }
    m_songs = std::move(read.records);
    const auto question = juce::String::formatted("You are about to overwrite %d songs.\nDo you want to continue?",
                                                  static_cast<int>(m_songs.size()));
    // The callback copies m_songs into the worker when it is called, so this object must still
    // exist then. After a refusal the records stay here, but no job starts.
    if (Ask(question))
        m_links.startJob(SongSetListThread::JOB_IMPORT_SONGS, [this](SongSetListThread& w) { w.songs = m_songs; });
}

void SongFileTransfer::ImportSetlists(int activeSetlist)
{
    juce::File chosen;
    if (!m_links.prompts.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Setlists",
                                    juce::File(FolderOf(&app::GlobalConfiguration::m_mruDirImport)), "*.lum-setlist",
                                    chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirImport, chosen);
    m_setlists.clear();
    if (chosen == juce::File() || !chosen.existsAsFile())
        return;
    // As with songs, a file that cannot be read ends in its error text, before the question and
    // before any job.
    auto read = ReadSetlistsFile(chosen);
    if (read.error.isNotEmpty())
    {
        Warn(read.error);
        return;
    }
    m_setlists = std::move(read.records);
    const int count = static_cast<int>(m_setlists.size());
    // One setlist goes into the active one; several go into setlists 1 onwards, only as many as the file holds.
    const int target = count == 1 ? activeSetlist : -1;
    // The question names what will really be overwritten: with four setlists on the device, a file
    // of six asks about 4.
    const auto question =
        count == 1 ? juce::String("You are about to overwrite the current setlist.\nDo you want to continue?")
                   : juce::String::formatted("You are about to overwrite %d setlists.\nDo you want to continue?",
                                             juce::jmin(count, kSetlistCount));
    if (Ask(question))
        m_links.startJob(SongSetListThread::JOB_IMPORT_SETLISTS, [this, target](SongSetListThread& w) {
            // A target of 0 or more names one setlist, and -1 means several from the first
            // onwards; ImportStopped relies on the same sign to word its message.
            w.setlist = target;
            w.setlists = m_setlists;
        });
}

void SongFileTransfer::TakeResults(SongSetListThread& worker)
{
    // Only the four file jobs are handled; any other job code leaves the records and ready flags
    // untouched.
    const int failed = worker.GetFailedRequests();
    switch (worker.jobCode)
    {
        case SongSetListThread::JOB_EXPORT_SONGS:
        case SongSetListThread::JOB_EXPORT_SETLISTS:
            // An export with unread values would hold defaults that a later import writes over real songs.
            if (failed > 0)
            {
                Warn(juce::String::formatted("The export was not saved: %d values could not be read from the device.",
                                             failed));
                return;
            }
            if (worker.jobCode == SongSetListThread::JOB_EXPORT_SONGS)
            {
                // The records are copied out so that saving does not depend on the worker any
                // more. The flag is set only on this path, so a failed export never reaches the
                // file chooser.
                m_songs = worker.songs;
                m_songsExportReady = true;
            }
            else
            {
                m_setlists = worker.setlists;
                m_setlistsExportReady = true;
            }
            return;
        case SongSetListThread::JOB_IMPORT_SONGS:
        case SongSetListThread::JOB_IMPORT_SETLISTS:
            // A complete import ends silently here; only failed requests lead to a message.
            if (failed > 0)
                Warn(ImportStopped(worker));
            return;
        default: return;
    }
}

juce::String SongFileTransfer::ImportStopped(const SongSetListThread& worker)
{
    // The number of records written is also the index of the one where the import stopped. With 10
    // songs and 3 written, index 3 is the fourth song and 10 - 3 - 1 = 6 were not reached.
    const int written = worker.GetRecordsWritten();
    if (worker.jobCode == SongSetListThread::JOB_IMPORT_SONGS)
    {
        const int total = static_cast<int>(worker.songs.size());
        // The limit keeps the index inside the list even when every record counts as written. The
        // song's own number, stored from 0, is shown rather than its place in the file.
        const auto& cut = worker.songs[static_cast<size_t>(juce::jlimit(0, total - 1, written))];
        return ImportStoppedText("song", static_cast<int>(cut.songNumber) + 1, cut.name, written, total - written - 1);
    }
    // One setlist goes into the chosen one; several into setlists 1 onwards.
    const bool one = worker.setlist >= 0;
    const int total = one ? 1 : juce::jmin(static_cast<int>(worker.setlists.size()), kSetlistCount);
    const int cut = juce::jlimit(0, total - 1, written);
    // For a single setlist the total is fixed at 1 whatever the list holds, so the index is
    // checked again and the name stays empty if there is no record.
    const auto name = cut < static_cast<int>(worker.setlists.size()) ? worker.setlists[static_cast<size_t>(cut)].name
                                                                     : juce::String();
    // A single import into setlist 2 is reported as setlist 3; with several, the index itself
    // tells the setlist, so stopping at index 1 reports setlist 2.
    return ImportStoppedText("setlist", (one ? worker.setlist : cut) + 1, name, written, total - written - 1);
}

void SongFileTransfer::SaveReadyExports()
{
    // Each flag is cleared before the chooser opens, so a cancelled or failed save is not offered
    // again, and a call arriving meanwhile does not start it twice. One call saves one kind: if
    // both are ready, setlists wait for the next call.
    if (m_songsExportReady)
    {
        m_songsExportReady = false;
        SaveSongs();
    }
    else if (m_setlistsExportReady)
    {
        m_setlistsExportReady = false;
        SaveSetlists();
    }
}

void SongFileTransfer::SaveSongs()
{
    juce::String proposed;
    // Without a proposed name the save ends here, with neither chooser nor message.
    if (!app::MakeTimestampedFileName(FolderOf(&app::GlobalConfiguration::m_mruDirectory), "all-songs", kSongsExtension,
                                      true, proposed))
        return;
    juce::File chosen;
    if (!m_links.prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Songs", juce::File(proposed),
                                    "*.lum-songs", chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirectory, chosen);
    // The extension is added after the choice, since a typed name may lack it. The device facts
    // are fetched only now, when a file is really being written.
    if (!WriteSongsFile(WithExtension(chosen, kSongsExtension), m_songs, m_links.deviceFacts()))
        Warn("Unable to create file.");
}

void SongFileTransfer::SaveSetlists()
{
    juce::String proposed;
    // The proposed name tells a single setlist from a full export: one record gives "setlist",
    // four give "setlist-all".
    const auto base = m_setlists.size() <= 1 ? "setlist" : "setlist-all";
    if (!app::MakeTimestampedFileName(FolderOf(&app::GlobalConfiguration::m_mruDirectory), base, kSetlistExtension,
                                      true, proposed))
        return;
    juce::File chosen;
    if (!m_links.prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Setlists", juce::File(proposed),
                                    "*.lum-setlist", chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirectory, chosen);
    if (!WriteSetlistsFile(WithExtension(chosen, kSetlistExtension), m_setlists, m_links.deviceFacts()))
        Warn("Unable to create file.");
}
}
