/*
 * Runs the Browser menu's commands on the pane. RunBrowserCommand maps an id to a setting, a sort,
 * a change of the browser's list or one of the larger actions below it: collapsing the pane,
 * writing the list as a bank file, or revealing an entry's folder. Its result tells whether the id
 * belongs to the pane, not whether anything changed, so a command that finds no browser or a
 * hidden window still counts as handled.
 */
#include "app/GlobalConfiguration.h"
#include "app/AppCommandIds.h"
#include "app/KvGlobalConfiguration.h"
#include "app/Launcher.h"
#include "app/StringHelpers.h"
#include "app/UiPrompts.h"
#include "device/NexoDeviceManager.h"
#include "filebrowser/BrowserBank.h"
#include "filebrowser/BrowserTrace.h"
#include "manager/ManagerBrowserPane.h"
#include "managerjobs/ScratchpadCommands.h"

namespace manager
{
namespace
{
// Used when the pane is opened with no kept place and the splitter has no positive default of its
// own.
constexpr double kBrowserDefaultFraction = 1.0 / 3.0;

// BrowserSortNone doubles as the answer for "not a sort command", which lets the caller go on to
// its other checks.
int SortModeOfCommand(int id)
{
    switch (id)
    {
        case app::cmd::kSortAlphabetically: return filebrowser::BrowserSortName;
        case app::cmd::kSortInOrderAdded: return filebrowser::BrowserSortAdded;
        case app::cmd::kSortByDate: return filebrowser::BrowserSortDate;
        case app::cmd::kSortByFileName: return filebrowser::BrowserSortFileName;
        default: return filebrowser::BrowserSortNone;
    }
}
}

bool ManagerBrowserPane::RunBrowserCommand(int id)
{
    // Scratchpad ids are tested before the check for a browser, so the choice is still stored in
    // the settings when the skin has no browser pane. A negative result means another kind of
    // command.
    if (const int scratchpad = managerjobs::ScratchpadOfCommand(id); scratchpad >= 0)
    {
        SetScratchpadIndex(scratchpad);
        return true;
    }
    if (const int mode = SortModeOfCommand(id); mode != filebrowser::BrowserSortNone)
    {
        SortBrowser(mode);
        return true;
    }
    if (id == app::cmd::kShowHide)
    {
        ToggleBrowserPanel();
        return true;
    }
    if (id == app::cmd::kBrowserSaveAs)
    {
        SaveBrowserAsBank();
        return true;
    }
    // Without a browser the ids of the switch below are still claimed but do nothing. The range
    // test relies on the ids from kAll to kAutoAudition belonging to this pane; an unrelated id
    // placed between them would be swallowed here.
    if (m_browser == nullptr)
        return id == app::cmd::kShowInFolder || (id >= app::cmd::kAll && id <= app::cmd::kAutoAudition)
               || id == app::cmd::kClearSelectedEntries || id == app::cmd::kClearAllEntries;
    // The commands below change the pane only while the player sees it.
    const bool shown = m_session.window.isVisible();
    switch (id)
    {
        case app::cmd::kAll:
            if (shown)
                m_browser->SelectRows(filebrowser::BrowserSelectAll);
            return true;
        case app::cmd::kSelectNone:
            if (shown)
                m_browser->SelectRows(filebrowser::BrowserSelectNone);
            return true;
        case app::cmd::kInverse:
            if (shown)
                m_browser->SelectRows(filebrowser::BrowserSelectInverse);
            return true;
        case app::cmd::kMarkSelectedAsFavorites:
            if (shown)
                m_browser->ChangeSelectedFavourites(filebrowser::FavouriteChange::Mark);
            return true;
        case app::cmd::kUnmarkSelectedAsFavorites:
            if (shown)
                m_browser->ChangeSelectedFavourites(filebrowser::FavouriteChange::Unmark);
            return true;
        case app::cmd::kToggleMarkUnmarkFavorites:
            if (shown)
                m_browser->ChangeSelectedFavourites(filebrowser::FavouriteChange::Toggle);
            return true;
        case app::cmd::kClearFavorites:
            if (shown)
                m_browser->ClearFavourites();
            return true;
        case app::cmd::kShowOnlyFavorites:
            if (shown)
                m_browser->SetFavouritesOnly(!m_browser->favouritesOnly);
            return true;
        // Unlike the list commands around it, this one does not depend on the window being
        // visible.
        case app::cmd::kAutoAudition: SetAutoAudition(!m_browser->autoAudition); return true;
        case app::cmd::kClearSelectedEntries:
            if (shown)
                m_browser->RemoveSelected();
            return true;
        case app::cmd::kClearAllEntries:
            if (shown)
                m_browser->ClearList();
            return true;
        case app::cmd::kShowInFolder: ShowBrowserEntryInFolder(); return true;
        default: return false;
    }
}

void ManagerBrowserPane::ToggleBrowserPanel()
{
    if (m_splitter == nullptr)
        return;
    double position = 0.0;
    // An open pane stores its place and leaves position at 0, which collapses it. For example, a
    // pane at 0.25 keeps 0.25 and closes; the next call finds no width and reopens it at 0.25.
    if (m_browser != nullptr && m_browser->getWidth() > 0)
        SplitterFraction(m_browserFraction);
    else if (m_browserFraction > 0.0)
        position = m_browserFraction;
    else
        position = m_splitter->defaultPosition > 0.0 ? m_splitter->defaultPosition : kBrowserDefaultFraction;
    m_splitter->SetPosition(true, position);
    LayoutPanes();
    // The width is read again after LayoutPanes, so the announcement tells the state the pane
    // ended in.
    filebrowser::AnnounceBrowser(m_browser != nullptr && m_browser->getWidth() > 0 ? "pane open" : "pane hidden");
}

// Banks hold at most 128 entries unless Shift is held; NAM models are addressed to slots 0, 1, ... in order.
void ManagerBrowserPane::SaveBrowserAsBank()
{
    if (m_browser == nullptr || m_session.links.prompts == nullptr)
        return;
    // Shift is read before any box opens, so it counts as held when the command was started.
    const bool shift = juce::ModifierKeys::getCurrentModifiers().isShiftDown();
    const auto& entries = m_browser->Entries(m_browser->currentList);
    // 128 entries pass, while 129 stop with a warning unless Shift is held.
    if ((int) entries.size() > filebrowser::kMaxBankEntries && !shift)
    {
        m_session.links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", m_session.Translated(115),
                                             &m_session.window, app::UiPrompts::Primary::First);
        return;
    }
    juce::File chosen;
    if (!m_session.links.prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, m_session.Translated(114),
                                             ChooserStart(&app::KvGlobalConfiguration::m_mruDirectory), "*.syx",
                                             chosen))
        return;
    // The path returned here, not the chosen file, is used both for writing and for remembering
    // the folder.
    const auto path = filebrowser::BankFilePath(chosen.getFullPathName());

    // These pointers are borrowed from the browser's entries, which must stay in place until the
    // image is built.
    std::vector<const BROWSER_DATA*> shown;
    for (const auto& entry : entries)
        shown.push_back(entry.get());
    // With no device, or one whose model id is 0, the image is built for model 16.
    const int model = m_session.links.device != nullptr && m_session.links.device->GetModelId() != 0
                          ? m_session.links.device->GetModelId()
                          : 16;
    const auto image =
        filebrowser::BuildBankImage(shown, m_browser->currentList == BrowserListComponent::kNamList, model);
    // Only a warning: after the message the bank file is still written.
    if (image.invalidNamEntries > 0)
        m_session.links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                             filebrowser::InvalidNamEntriesMessage(image.invalidNamEntries),
                                             &m_session.window, app::UiPrompts::Primary::First);
    juce::String error;
    app::WriteMemoryBlockToFile(error, path, image.bytes);
    // An empty error text means the write succeeded. After a failure the remembered folder stays
    // as it was.
    if (error.isNotEmpty())
    {
        m_session.links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", error, &m_session.window,
                                             app::UiPrompts::Primary::First);
        return;
    }
    // The folder is stored with a trailing separator, so a bank saved in a folder "Banks" leaves a
    // path ending in "Banks" plus the separator.
    if (m_session.links.settings != nullptr)
        m_session.links.settings->m_mruDirectory =
            juce::File(path).getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
}

void ManagerBrowserPane::ShowBrowserEntryInFolder()
{
    if (m_browser == nullptr)
        return;
    const auto ids = m_browser->SelectedEntryIds();
    // The size test also guards front(), which must not be called on an empty selection. Two or
    // more selected entries give no single folder to show, so nothing happens.
    const auto* entry = ids.size() == 1 ? m_browser->FindEntry(ids.front()) : nullptr;
    // juce::File expects an absolute path, so an entry whose path is relative or empty is left
    // alone.
    if (entry == nullptr || !juce::File::isAbsolutePath(entry->path))
        return;
    if (auto* launcher = m_session.links.launcher)
        launcher->RevealInFolder(juce::File(entry->path));
}

void ManagerBrowserPane::SortBrowser(int mode)
{
    if (m_browser == nullptr)
        return;
    m_browser->SortList(mode);
    // The row count is taken after the sort, so the record pairs the mode with the list as it then
    // stands.
    m_sortRecord.Record(mode, m_browser->CountRows(false));
}
}
