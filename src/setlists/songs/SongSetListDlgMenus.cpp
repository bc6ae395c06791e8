/*
 * Runs the setlists and songs menus and takes in what a finished worker brought back. Each menu is
 * built from a table, shown through the prompts and answered by a switch on the item id, which
 * starts a worker job, writes values directly or hands over to the clipboard or file helper. A
 * copied song reaches the clipboard in TakeWorkerResults, after its read job has ended.
 */
#include "controls/menus/BuildMenuFromTable.h"
#include "app/UiPrompts.h"
#include "setlists/songs/ImportStopText.h"
#include "setlists/songs/SongSetListDlg.h"

namespace setlists
{
namespace
{
// These ids must agree with the item ids in the menu tables; an id without a case falls to default
// and does nothing.
enum MenuCommand
{
    kClearAllSongs = 5017,
    kExportAllSongs = 5018,
    kImportAllSongs = 5019,
    kClearSetlist = 5020,
    kCopySetlist = 5021,
    kPasteSetlist = 5022,
    kExportSetlist = 5023,
    kExportAllSetlists = 5024,
    kImportSetlists = 5025
};
constexpr const char* kTitle = "Corvane";

bool Ask(app::UiPrompts& prompts, app::UiPrompts::Icon icon, const juce::String& question)
{
    return prompts.AskOkCancel(icon, kTitle, question, "OK", "Cancel");
}
}

// Precondition: m_services.prompts is set, because the reference is made from it without a
// fallback.
app::UiPrompts& SongSetListDlg::Prompts() const
{
    jassert(m_services.prompts != nullptr);
    return *m_services.prompts;
}

void SongSetListDlg::ShowSetlistsMenu()
{
    if (m_services.setlistsMenu == nullptr)
        return;
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_services.setlistsMenu, nullptr, {});
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().itemID == kPasteSetlist)
            it.getItem().isEnabled = m_clipboards.IsSetlistClipboardValid();
    menu.addSeparator();
    menu.addSectionHeader(m_clipboards.SetlistHeader());
    // Taken before the menu opens, so the choice applies to the setlist that was active then, even
    // if the mirror changes while the menu is up.
    const int active = m_mirror.ActiveSetlist();
    switch (Prompts().ShowMenu(menu, &m_widgets.GetSetlistsArrow()))
    {
        case kClearSetlist:
            if (Ask(Prompts(), app::UiPrompts::Icon::Question, "Are you sure you want to clear the current setlist?"))
                StartJob(SongSetListThread::JOB_CLEAR_SETLIST, [active](SongSetListThread& w) { w.setlist = active; });
            break;
        case kCopySetlist: m_clipboards.CopySetlist(active, ShownSlots()); break;
        case kPasteSetlist:
            // Pasting a setlist needs no worker: each id and value pair goes through the dialog's
            // own SetValue.
            for (const auto& [id, value] : m_clipboards.SetlistPasteWrites(active))
                SetValue(id, value);
            break;
        case kExportSetlist:
            StartJob(SongSetListThread::JOB_EXPORT_SETLISTS, [active](SongSetListThread& w) { w.setlist = active; });
            break;
        case kExportAllSetlists:
            // A negative setlist makes SetlistTargets return all four setlists.
            StartJob(SongSetListThread::JOB_EXPORT_SETLISTS, [](SongSetListThread& w) { w.setlist = -1; });
            break;
        case kImportSetlists: m_files.ImportSetlists(active); break;
        default: break;
    }
}

void SongSetListDlg::ShowSongsMenu()
{
    if (m_services.songsMenu == nullptr)
        return;
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_services.songsMenu, nullptr, {});
    switch (Prompts().ShowMenu(menu, &m_widgets.GetSongsArrow()))
    {
        case kClearAllSongs:
            if (Ask(Prompts(), app::UiPrompts::Icon::Question, "Are you sure you want to clear all songs?"))
                StartJob(SongSetListThread::JOB_CLEAR_ALL_SONGS);
            break;
        case kExportAllSongs: StartJob(SongSetListThread::JOB_EXPORT_SONGS); break;
        case kImportAllSongs: m_files.ImportSongs(); break;
        default: break;
    }
}

// FollowWorker calls this once the thread has stopped, so the worker's fields can be read here
// without a lock.
void SongSetListDlg::TakeWorkerResults(SongSetListThread& worker)
{
    m_files.TakeResults(worker);
    // A single failed read is enough to keep the record out, so the clipboard then holds what it
    // held before.
    if (worker.jobCode == SongSetListThread::JOB_READ_SONG && worker.GetFailedRequests() == 0)
        m_clipboards.CopySong(worker.songRecord);
    // The worker's song index is 0-based and the message counts from 1: index 11 is reported as
    // song 12.
    if (worker.jobCode == SongSetListThread::JOB_WRITE_SONG && worker.GetFailedRequests() > 0)
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                              PasteStoppedText(worker.song + 1, worker.songRecord.name));
}
}
