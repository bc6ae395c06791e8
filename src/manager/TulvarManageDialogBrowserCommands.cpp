/*
 * Runs the browser pane's commands: a command number is matched to a scratchpad, a sort mode or a
 * pane action, and the return value says whether the number was taken. The larger actions fold the
 * pane, save its entries as a bank and audition an entry. Auditioning has two steps that share a
 * pending flag and an entry id: a selection change or a direct request notes one entry, and
 * ServeAuditionRequest sends it when called later and the device can take it. A newer request
 * replaces the waiting one, so at most one entry waits.
 */
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/Launcher.h"
#include "app/StringHelpers.h"
#include "app/UiPrompts.h"
#include "device/KvDeviceManager.h"
#include "filebrowser/BrowserBank.h"
#include "filebrowser/BrowserTrace.h"
#include "manager/TulvarManageDialog.h"
#include "managerjobs/ScratchpadCommands.h"
#include "nam/NamModel.h"

namespace manager
{
namespace
{
constexpr double kBrowserDefaultFraction = 1.0 / 3.0;
constexpr juce::uint8 kEditBuffer = 127;

// BrowserSortNone doubles as the answer for a number that is no sort command; RunBrowserCommand
// then goes on to its other cases.
int SortModeOfCommand(int id)
{
    switch (id)
    {
        case 2221: return filebrowser::BrowserSortName;
        case 2222: return filebrowser::BrowserSortAdded;
        case 2230: return filebrowser::BrowserSortDate;
        case 2231: return filebrowser::BrowserSortFileName;
        default: return filebrowser::BrowserSortNone;
    }
}
}

// True means the number belongs to the browser, even when there was nothing to do, for instance
// because the dialog is hidden. False leaves the number to the caller.
bool TulvarManageDialog::RunBrowserCommand(int id)
{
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
    if (id == 2200)
    {
        ToggleBrowserPanel();
        return true;
    }
    if (id == 2203)
    {
        SaveBrowserAsBank();
        return true;
    }
    // Without a pane the numbers of the switch below still count as taken: 2204 to 2212, 2215,
    // 2216 and 2224. A case added there needs its number here too.
    if (m_browser == nullptr)
        return id == 2224 || (id >= 2204 && id <= 2212) || id == 2215 || id == 2216;
    // The commands below change the pane only while the player sees it.
    const bool shown = isVisible();
    switch (id)
    {
        case 2204:
            if (shown)
                m_browser->SelectRows(filebrowser::BrowserSelectAll);
            return true;
        case 2205:
            if (shown)
                m_browser->SelectRows(filebrowser::BrowserSelectNone);
            return true;
        case 2206:
            if (shown)
                m_browser->SelectRows(filebrowser::BrowserSelectInverse);
            return true;
        case 2207:
            if (shown)
                m_browser->ChangeSelectedFavourites(filebrowser::FavouriteChange::Mark);
            return true;
        case 2208:
            if (shown)
                m_browser->ChangeSelectedFavourites(filebrowser::FavouriteChange::Unmark);
            return true;
        case 2209:
            if (shown)
                m_browser->ChangeSelectedFavourites(filebrowser::FavouriteChange::Toggle);
            return true;
        case 2210:
            if (shown)
                m_browser->ClearFavourites();
            return true;
        case 2211:
            if (shown)
                m_browser->SetFavouritesOnly(!m_browser->favouritesOnly);
            return true;
        // This one also works while the dialog is hidden. Asking for on can still end in off,
        // since SetAutoAudition checks whether the tab can audition.
        case 2212: SetAutoAudition(!m_browser->autoAudition); return true;
        case 2215:
            if (shown)
                m_browser->RemoveSelected();
            return true;
        case 2216:
            if (shown)
                m_browser->ClearList();
            return true;
        case 2224: ShowBrowserEntryInFolder(); return true;
        default: return false;
    }
}

// Folds an open pane by sending the bar to 0, or opens a folded one at the last kept fraction,
// else at the bar's default, else at one third. The pane's width decides which of the two happens.
void TulvarManageDialog::ToggleBrowserPanel()
{
    if (m_splitter == nullptr)
        return;
    const auto travel = m_splitter->windowBounds.getWidth() - m_splitter->getWidth();
    double position = 0.0;
    if (m_browser != nullptr && m_browser->getWidth() > 0)
    {
        // The fraction is kept before the bar moves. A bar 200 into a travel of 800 keeps 0.25,
        // and the next toggle opens the pane there.
        if (travel > 0)
            m_browserFraction = (m_splitter->getX() - m_splitter->windowBounds.getX()) / (double) travel;
    }
    else if (m_browserFraction > 0.0)
        position = m_browserFraction;
    else
        position = m_splitter->defaultPosition > 0.0 ? m_splitter->defaultPosition : kBrowserDefaultFraction;
    m_splitter->SetPosition(true, position);
    LayoutPanes();
    // The width is read after LayoutPanes, so the announcement tells what came of the move and not
    // what was asked for.
    filebrowser::AnnounceBrowser(m_browser != nullptr && m_browser->getWidth() > 0 ? "pane open" : "pane hidden");
}

// Banks hold at most 128 entries unless Shift is held; NAM models are addressed to slots 0, 1, ... in order.
void TulvarManageDialog::SaveBrowserAsBank()
{
    if (m_browser == nullptr || m_links.prompts == nullptr)
        return;
    const bool shift = juce::ModifierKeys::getCurrentModifiers().isShiftDown();
    const auto& entries = m_browser->Entries(m_browser->currentList);
    if ((int) entries.size() > filebrowser::kMaxBankEntries && !shift)
    {
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                     Translated(115, "Banks can contain up to 128 entries. Please delete from the "
                                                     "browser all entries except those to be included in your bank."),
                                     this, app::UiPrompts::Primary::First);
        return;
    }
    juce::File chosen;
    if (!m_links.prompts->ChooseFile(app::UiPrompts::ChooserMode::SaveFile, Translated(114, "Save As Bank"),
                                     ChooserStart(&app::KvGlobalConfiguration::m_mruDirectory), "*.syx", chosen))
        return;
    // The file is written to the path BankFilePath returns, which need not equal the chosen one;
    // the remembered folder is taken from it as well.
    const auto path = filebrowser::BankFilePath(chosen.getFullPathName());

    // These pointers only borrow the browser's entries. The image is built from them before any
    // further message is shown, so the list has no chance to change in between.
    std::vector<const BROWSER_DATA*> shown;
    for (const auto& entry : entries)
        shown.push_back(entry.get());
    // Model number 16 is used when there is no device or the device reports 0.
    const int model =
        m_links.device != nullptr && m_links.device->GetModelId() != 0 ? m_links.device->GetModelId() : 16;
    const auto image =
        filebrowser::BuildBankImage(shown, m_browser->currentList == BrowserListComponent::kNamList, model);
    // Invalid NAM entries bring a warning but do not stop the save; the image is written
    // afterwards all the same.
    if (image.invalidNamEntries > 0)
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                     filebrowser::InvalidNamEntriesMessage(image.invalidNamEntries), this,
                                     app::UiPrompts::Primary::First);
    juce::String error;
    app::WriteMemoryBlockToFile(error, path, image.bytes);
    if (error.isNotEmpty())
    {
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", error, this,
                                     app::UiPrompts::Primary::First);
        return;
    }
    // Reached only after a write without error, so a failed save leaves the remembered folder as
    // it was. The parent path comes without a closing separator, which is why one is added.
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirectory =
            juce::File(path).getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
}

void TulvarManageDialog::ShowBrowserEntryInFolder()
{
    if (m_browser == nullptr)
        return;
    const auto ids = m_browser->SelectedEntryIds();
    // Exactly one selected entry is needed; with none or several there is no single file to show.
    const auto* entry = ids.size() == 1 ? m_browser->FindEntry(ids.front()) : nullptr;
    if (entry == nullptr || !juce::File::isAbsolutePath(entry->path))
        return;
    // A launcher given through the links is used before the system one.
    auto* launcher = m_links.launcher != nullptr ? m_links.launcher : &app::Launcher::System();
    launcher->RevealInFolder(juce::File(entry->path));
}

void TulvarManageDialog::SortBrowser(int mode)
{
    if (m_browser == nullptr)
        return;
    m_browser->SortList(mode);
    m_sortRecord.Record(mode, m_browser->CountRows(false));
}

// The wish and the result can differ: on a tab that can not audition, asking for on leaves it off.
// The button is set from the result, and switching off also drops a waiting request.
void TulvarManageDialog::SetAutoAudition(bool on)
{
    if (m_browser == nullptr)
        return;
    m_browser->autoAudition = on && CanAudition();
    if (!m_browser->autoAudition)
        m_auditionPending = false;
    if (m_autoAudition != nullptr)
    {
        // Set without notification, so the button's listeners do not take this for a click.
        m_autoAudition->setToggleState(m_browser->autoAudition, juce::dontSendNotification);
        m_autoAudition->requestedValue = m_browser->autoAudition;
        m_autoAudition->repaint();
    }
}

void TulvarManageDialog::SetScratchpadIndex(int index)
{
    // With sixteen scratchpads an index of 20 becomes 15, and the button then reads Scratchpad 16.
    const int scratchpad = juce::jlimit(0, managerjobs::kScratchpadCount - 1, index);
    if (m_browser != nullptr)
        m_browser->scratchpadIndex = scratchpad;
    if (m_links.settings != nullptr)
        m_links.settings->m_browserScratchpad = scratchpad;
    const auto label = juce::String::formatted(" Scratchpad %d", scratchpad + 1);
    if (m_scratchpadButton != nullptr && m_scratchpadButton->getButtonText() != label)
    {
        m_scratchpadButton->setButtonText(label);
        m_scratchpadButton->UpdateNameLabel();
    }
}

// The sixteen scratchpads under the scratchpad button; the choice runs its command, which the command target
// hands back to SetScratchpadIndex.
void TulvarManageDialog::ShowScratchpadMenu()
{
    if (m_scratchpadButton == nullptr || !m_scratchpadButton->isEnabled() || m_links.prompts == nullptr)
        return;
    juce::PopupMenu menu;
    // Item numbers start at 1 because a dismissed JUCE menu returns 0. The choice is turned back
    // into an index by taking 1 off.
    for (int k = 1; k <= managerjobs::kScratchpadCount; ++k)
        menu.addItem(k, juce::String::formatted(" Scratchpad %d", k));
    menu.setLookAndFeel(m_popupLookAndFeel.get());
    const int chosen = m_links.prompts->ShowMenu(menu, m_scratchpadButton.get());
    if (chosen >= 1 && m_listener != nullptr)
        m_listener->PerformManagerButtonCommand(managerjobs::CommandOfScratchpad(chosen - 1));
}

// Tabs 0 to 2 answer true even without a device; ServeAuditionRequest tests for the device itself.
// Tab 3 needs a device that reports NAM as available.
bool TulvarManageDialog::CanAudition() const
{
    if (m_currentTab >= 0 && m_currentTab <= 2)
        return true;
    return m_currentTab == 3 && m_links.device != nullptr && m_links.device->Nam().IsNamAvailable();
}

// Returns true when the new selection left a request waiting. The old request is dropped first, so
// an emptied selection cancels it.
bool TulvarManageDialog::BrowserSelectionChanged()
{
    m_auditionPending = false;
    if (m_browser == nullptr)
        return false;
    const auto ids = m_browser->SelectedEntryIds();
    if (ids.empty() || !m_browser->autoAudition)
        return false;
    // An id is kept instead of a pointer: an entry removed before the request is served is then
    // simply not found.
    m_auditionEntryId = ids.front();
    m_auditionPending = true;
    return true;
}

// Unlike a selection change, this direct request does not need Auto-Audition to be on.
void TulvarManageDialog::AuditionRequested()
{
    m_auditionPending = false;
    if (m_browser == nullptr || !CanAudition())
        return;
    const auto ids = m_browser->SelectedEntryIds();
    if (ids.empty())
        return;
    m_auditionEntryId = ids.front();
    m_auditionPending = true;
}

// While the device is missing or can not audition, the request stays waiting, so a later call
// tries it again.
void TulvarManageDialog::ServeAuditionRequest()
{
    if (!m_auditionPending || m_browser == nullptr || m_links.device == nullptr || !CanAudition())
        return;
    auto* device = m_links.device;
    // A running NAM transfer finishes before the next model goes.
    if (m_currentTab == 3 && device->Nam().IsDownloadRunning())
        return;
    // Cleared before the entry is looked up and sent, so one that can not be sent is tried once
    // and not again on each call.
    m_auditionPending = false;
    const auto* entry = m_browser->FindEntry(m_auditionEntryId);
    if (entry == nullptr)
        return;
    if (m_currentTab == 3)
    {
        // The size test comes before the copy, so memcpy can not read past the entry's data. Bytes
        // after the model size are ignored.
        if (entry->kind == BrowserKindNam && entry->data.getSize() >= LUM_NAM::kNamModelSize)
        {
            LUM_NAM::NAM_MODEL model;
            std::memcpy(&model, entry->data.getData(), LUM_NAM::kNamModelSize);
            device->Nam().UploadNamModel(model);
        }
        else if (entry->kind == BrowserKindNamSyx)
            device->Nam().UploadNamModelFromData(entry->data);
        return;
    }
    juce::MemoryBlock data;
    ConvertFileToLocationData(*entry, data);
    if (data.isEmpty())
        return;
    if (m_currentTab == 0)
    {
        device->PastePreset(kEditBuffer, kEditBuffer, data);
        return;
    }
    // The cab calls belong to KvDeviceManager; for another kind of device the cast gives null and
    // nothing is sent.
    auto* cabs = dynamic_cast<device::KvDeviceManager*>(device);
    if (cabs == nullptr)
        return;
    juce::Array<juce::uint32> banks;
    cabs->GetCabBanks(false, false, true, banks);
    // The first bank of the list is the target, and the chosen scratchpad is the slot in it. An
    // empty bank list ends the audition quietly.
    if (!banks.isEmpty())
        cabs->ImportUserCab(banks.getFirst(), m_browser->scratchpadIndex, data);
}
}
