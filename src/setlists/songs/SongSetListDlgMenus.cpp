#include "app/StringHelpers.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "setlists/songs/SongFiles.h"
#include "setlists/songs/SongSetListDlg.h"

namespace setlists
{
namespace
{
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

// The chosen path with the extension appended unless it already ends in it (in any case).
juce::File WithExtension(const juce::File& chosen, const juce::String& extension)
{
    const auto path = chosen.getFullPathName();
    return path.endsWithIgnoreCase(extension) ? chosen : juce::File(path + extension);
}
}

void MenuArrow::paint(juce::Graphics& g)
{
    juce::Path arrow;
    const auto area = getLocalBounds().toFloat().reduced(3.0f);
    arrow.addTriangle(area.getX(), area.getY() + area.getHeight() * 0.25f, area.getRight(),
                      area.getY() + area.getHeight() * 0.25f, area.getCentreX(),
                      area.getBottom() - area.getHeight() * 0.15f);
    g.setColour(isEnabled() ? colour : colour.withAlpha(0.4f));
    g.fillPath(arrow);
}

void MenuArrow::mouseUp(const juce::MouseEvent& e)
{
    if (isEnabled() && contains(e.getPosition()) && onClick)
        onClick();
}

app::UiPrompts& SongSetListDlg::Prompts() const
{
    return m_services.prompts != nullptr ? *m_services.prompts : app::UiPrompts::System();
}

juce::String SongSetListDlg::FolderOf(juce::String app::GlobalConfiguration::*folder) const
{
    juce::String path = m_services.settings != nullptr ? m_services.settings->*folder : juce::String();
    app::EnsureExistingFolder(path);
    return path;
}

void SongSetListDlg::RememberFolder(juce::String app::GlobalConfiguration::*folder, const juce::File& chosen)
{
    if (m_services.settings != nullptr)
        m_services.settings->*folder = chosen.getParentDirectory().getFullPathName();
}

void SongSetListDlg::ShowSetlistsMenu()
{
    if (m_services.setlistsMenu == nullptr)
        return;
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_services.setlistsMenu, nullptr, {});
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
        if (it.getItem().itemID == kPasteSetlist)
            it.getItem().isEnabled = m_setlistClipboardValid;
    menu.addSeparator();
    menu.addSectionHeader(m_setlistClipboardValid
                              ? juce::String::formatted("[Clipboard: Setlist %d]", m_setlistClipboardNumber + 1)
                              : juce::String("[Clipboard empty]"));
    const int active = m_mirror.ActiveSetlist();
    switch (Prompts().ShowMenu(menu, m_setlistsArrow.get()))
    {
        case kClearSetlist:
            if (Ask(Prompts(), app::UiPrompts::Icon::Question, "Are you sure you want to clear the current setlist?"))
                StartJob(SongSetListThread::JOB_CLEAR_SETLIST, [active](SongSetListThread& w) { w.setlist = active; });
            break;
        case kCopySetlist:
            m_setlistClipboardValid = true;
            m_setlistClipboardNumber = active;
            for (int k = 0; k < kSlotCount; ++k)
                m_setlistClipboard[static_cast<size_t>(k)] = m_mirror.SlotValue(k);
            break;
        case kPasteSetlist:
            if (m_setlistClipboardValid)
                for (int k = 0; k < kSlotCount; ++k)
                    SetValue(SlotId(active, k), m_setlistClipboard[static_cast<size_t>(k)]);
            break;
        case kExportSetlist:
            StartJob(SongSetListThread::JOB_EXPORT_SETLISTS, [active](SongSetListThread& w) { w.setlist = active; });
            break;
        case kExportAllSetlists:
            StartJob(SongSetListThread::JOB_EXPORT_SETLISTS, [](SongSetListThread& w) { w.setlist = -1; });
            break;
        case kImportSetlists: ImportSetlists(); break;
        default: break;
    }
}

void SongSetListDlg::ShowSongsMenu()
{
    if (m_services.songsMenu == nullptr)
        return;
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_services.songsMenu, nullptr, {});
    switch (Prompts().ShowMenu(menu, m_songsArrow.get()))
    {
        case kClearAllSongs:
            if (Ask(Prompts(), app::UiPrompts::Icon::Question, "Are you sure you want to clear all songs?"))
                StartJob(SongSetListThread::JOB_CLEAR_ALL_SONGS);
            break;
        case kExportAllSongs: StartJob(SongSetListThread::JOB_EXPORT_SONGS); break;
        case kImportAllSongs: ImportSongs(); break;
        default: break;
    }
}

void SongSetListDlg::ImportSongs()
{
    juce::File chosen;
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Songs",
                              juce::File(FolderOf(&app::GlobalConfiguration::m_mruDirImport)), "*.lum-songs", chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirImport, chosen);
    m_songs.clear();
    if (chosen == juce::File() || !chosen.existsAsFile())
        return;
    auto read = ReadSongsFile(chosen);
    if (read.error.isNotEmpty())
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kTitle, read.error, this);
        return;
    }
    m_songs = std::move(read.records);
    const auto question = juce::String::formatted("You are about to overwrite %d songs.\nDo you want to continue?",
                                                  static_cast<int>(m_songs.size()));
    if (Ask(Prompts(), app::UiPrompts::Icon::Info, question))
        StartJob(SongSetListThread::JOB_IMPORT_SONGS, [this](SongSetListThread& w) { w.songs = m_songs; });
}

void SongSetListDlg::ImportSetlists()
{
    juce::File chosen;
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import Setlists",
                              juce::File(FolderOf(&app::GlobalConfiguration::m_mruDirImport)), "*.lum-setlist", chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirImport, chosen);
    m_setlists.clear();
    if (chosen == juce::File() || !chosen.existsAsFile())
        return;
    auto read = ReadSetlistsFile(chosen);
    if (read.error.isNotEmpty())
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kTitle, read.error, this);
        return;
    }
    m_setlists = std::move(read.records);
    const int count = static_cast<int>(m_setlists.size());
    // One setlist goes into the active one; several go into setlists 1 onwards, only as many as the file holds.
    const int target = count == 1 ? m_mirror.ActiveSetlist() : -1;
    const auto question =
        count == 1 ? juce::String("You are about to overwrite the current setlist.\nDo you want to continue?")
                   : juce::String::formatted("You are about to overwrite %d setlists.\nDo you want to continue?",
                                             juce::jmin(count, kSetlistCount));
    if (Ask(Prompts(), app::UiPrompts::Icon::Info, question))
        StartJob(SongSetListThread::JOB_IMPORT_SETLISTS, [this, target](SongSetListThread& w) {
            w.setlist = target;
            w.setlists = m_setlists;
        });
}

void SongSetListDlg::TakeWorkerResults(SongSetListThread& worker)
{
    const int failed = worker.GetFailedRequests();
    switch (worker.jobCode)
    {
        case SongSetListThread::JOB_EXPORT_SONGS:
        case SongSetListThread::JOB_EXPORT_SETLISTS:
            // An export with unread values would hold defaults that a later import writes over real songs.
            if (failed > 0)
            {
                Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kTitle,
                                      juce::String::formatted("The export was not saved: %d values could not be read "
                                                              "from the device.",
                                                              failed),
                                      this);
                return;
            }
            if (worker.jobCode == SongSetListThread::JOB_EXPORT_SONGS)
            {
                m_songs = worker.songs;
                m_songsExportReady = true;
            }
            else
            {
                m_setlists = worker.setlists;
                m_setlistsExportReady = true;
            }
            return;
        case SongSetListThread::JOB_READ_SONG:
            if (failed == 0)
            {
                m_songClipboard = worker.songRecord;
                m_songClipboardValid = true;
            }
            return;
        case SongSetListThread::JOB_IMPORT_SONGS:
        case SongSetListThread::JOB_IMPORT_SETLISTS:
            if (failed > 0)
                Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kTitle,
                                      juce::String::formatted("The import is incomplete: %d values could not be "
                                                              "written to the device.",
                                                              failed),
                                      this);
            return;
        default: return;
    }
}

void SongSetListDlg::SaveReadyExports()
{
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

void SongSetListDlg::SaveSongs()
{
    juce::String proposed;
    if (!app::MakeTimestampedFileName(FolderOf(&app::GlobalConfiguration::m_mruDirectory), "all-songs", kSongsExtension,
                                      true, proposed))
        return;
    juce::File chosen;
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Songs", juce::File(proposed),
                              "*.lum-songs", chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirectory, chosen);
    if (!WriteSongsFile(WithExtension(chosen, kSongsExtension), m_songs, DeviceFacts()))
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kTitle, "Unable to create file.", this);
}

void SongSetListDlg::SaveSetlists()
{
    juce::String proposed;
    const auto base = m_setlists.size() <= 1 ? "setlist" : "setlist-all";
    if (!app::MakeTimestampedFileName(FolderOf(&app::GlobalConfiguration::m_mruDirectory), base, kSetlistExtension,
                                      true, proposed))
        return;
    juce::File chosen;
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Setlists", juce::File(proposed),
                              "*.lum-setlist", chosen))
        return;
    RememberFolder(&app::GlobalConfiguration::m_mruDirectory, chosen);
    if (!WriteSetlistsFile(WithExtension(chosen, kSetlistExtension), m_setlists, DeviceFacts()))
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, kTitle, "Unable to create file.", this);
}
}
