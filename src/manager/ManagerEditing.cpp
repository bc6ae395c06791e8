#include "manager/ManagerEditing.h"
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/KeyTables.h"
#include "commands/MenuTables.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "controls/menus/MenuItemDef.h"
#include "device/KvDeviceManager.h"
#include "ir/CabSysex.h"
#include "manager/ManagerOperationPlan.h"
#include "manager/ManagerTrace.h"
#include "managerjobs/ManagerMenuRules.h"

namespace manager
{
namespace
{
constexpr int kLargeOperation = 11;

const controls::MenuItemDef* MenuTableOf(int tab)
{
    switch (tab)
    {
        case 0: return commands::ManagerPresetMenuTable;
        case 1:
        case 2: return commands::ManagerCabMenuTable;
        case 3: return commands::ManagerNamMenuTable;
        default: return nullptr;
    }
}

juce::String ShortcutText(int id)
{
    const auto* shortcut = commands::FindKeyShortcut(commands::ManagerKeyTable, id);
    return shortcut != nullptr ? commands::ToKeyPress(*shortcut).getTextDescription() : juce::String();
}
}

ManagerEditing::ManagerEditing(ManagerSession& session, ManagerCells& cells, ManagerJobRunner& jobs,
                               ManagerFileImport& import, const ManagerBrowserPane& pane)
    : m_session(session), m_cells(cells), m_jobs(jobs), m_import(import), m_pane(pane), m_export(session)
{
}

// The right-click menu of the device list, at the click: the tab's table, enabled by what is selected. The menu runs its own
// loop: a right click meanwhile opens no second menu, and a choice made while a job started, or after the window
// went, does nothing.
void ManagerEditing::HandleContextMenu()
{
    const auto* table = MenuTableOf(m_session.currentTab);
    if (table == nullptr || m_session.list == nullptr || m_jobs.IsBusy() || m_contextMenuShowing)
        return;
    auto& state = m_session.Current();
    const auto selected = m_session.list->GetSelectedIndices();
    managerjobs::MenuSelection facts;
    facts.tab = m_session.currentTab;
    facts.selected = selected.size();
    facts.contiguous = !selected.isEmpty() && selected.getLast() - selected.getFirst() + 1 == selected.size();
    facts.clipboardFilled = !state.clipboard.empty();
    facts.ampReset = AmpResetOperation() != managerjobs::MANAGE_NONE;
    for (const int index : selected)
    {
        const auto* item = m_session.list->ItemAt(index);
        facts.allDrag = facts.allDrag && item != nullptr && item->dragEnabled;
        if (m_cells.IsLocationBlocked(index))
            ++facts.blocked;
    }
    if (!selected.isEmpty())
    {
        const int first = selected.getFirst();
        const auto* item = m_session.list->ItemAt(first);
        facts.firstEditable = item != nullptr && item->renamable;
        facts.firstValid = first < state.locations.GetCount();
        facts.firstChanged = (state.locations.ReadFlags(first) & managerjobs::LOCATION_CHANGED) != 0;
    }

    juce::PopupMenu menu;
    for (const auto* row = table; row->id != controls::TableEnd; ++row)
    {
        if (row->id == controls::Separator)
            menu.addSeparator();
        else
        {
            juce::PopupMenu::Item item(controls::MenuText(row->name));
            item.itemID = static_cast<int>(row->id);
            item.isEnabled = managerjobs::IsMenuItemEnabled(item.itemID, facts);
            item.shortcutKeyDescription = ShortcutText(item.itemID);
            menu.addItem(item);
        }
    }
    menu.setLookAndFeel(m_session.menuLook);
    if (m_session.links.prompts == nullptr)
        return;
    const juce::Component::SafePointer<juce::Component> alive(&m_session.window);
    m_contextMenuShowing = true;
    // The menu opens where the right click went up.
    const auto at = m_session.list->MenuPoint();
    app::UiPrompts::MenuPlacement placement;
    placement.x = at.x;
    placement.y = at.y;
    const int chosen = m_session.links.prompts->ShowMenuAt(menu, placement);
    if (alive == nullptr)
        return;
    m_contextMenuShowing = false;
    if (chosen == 0 || m_jobs.IsBusy() || !managerjobs::IsMenuItemEnabled(chosen, facts))
        return;
    RunMenuItem(chosen);
}

void ManagerEditing::RunMenuItem(int id)
{
    switch (id)
    {
        case managerjobs::MENU_SELECT_ALL: m_session.list->SelectAllNonEmpty(); break;
        case managerjobs::MENU_RENAME: RenameSelected(); break;
        case managerjobs::MENU_CLEAR: ClearSelected(); break;
        case managerjobs::MENU_COPY: CopyToClipboard(true); break;
        case managerjobs::MENU_CUT: CopyToClipboard(false); break;
        case managerjobs::MENU_PASTE: PasteFromClipboard(); break;
        case managerjobs::MENU_LOAD: LoadSelectedPreset(); break;
        case managerjobs::MENU_REVERT: RevertSelected(false, true); break;
        case managerjobs::MENU_ALPHABETIZE: AlphabetizeSelected(); break;
        case managerjobs::MENU_EXPORT: ExportSelected(); break;
        case managerjobs::MENU_IMPORT: m_import.ImportFiles(); break;
        case managerjobs::MENU_RESET_AMPS: ResetAmpBlocks(); break;
        case managerjobs::MENU_BLOCKS_TO_LIBRARY: SaveBlocksToLibrary(); break;
        case managerjobs::MENU_AUDITION: AuditionSelectedCab(); break;
        default: break;
    }
}

bool ManagerEditing::HandleEditingKey(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const bool command = mods.isCommandDown();
    const int code = key.getKeyCode();
    const int selected = m_session.list != nullptr ? m_session.list->GetSelectedIndices().size() : 0;
    const auto is = [code](char c) {
        return code == c || code == juce::CharacterFunctions::toLowerCase(static_cast<juce::juce_wchar>(c));
    };
    if (command && is('C') && selected >= 1)
        CopyToClipboard(true);
    else if (command && is('X') && selected >= 1)
        CopyToClipboard(false);
    else if (command && is('V') && !m_session.Current().clipboard.empty())
        PasteFromClipboard();
    else if (command && is('E') && selected >= 1)
        ExportSelected();
    else if (command && is('I') && selected == 1)
        m_import.ImportFiles();
    else if (command && is('Z'))
        RevertSelected(mods.isShiftDown(), true);
    else if (!command && (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey) && selected >= 1)
        ClearSelected();
    else
        return false;
    return true;
}

void ManagerEditing::CopyToClipboard(bool copy)
{
    auto& state = m_session.Current();
    state.operation.Arm(copy ? OP_COPY : OP_CUT);
    state.operation.sources = m_session.SelectedLocations();
    FetchAndComplete();
}

void ManagerEditing::PasteFromClipboard()
{
    auto& state = m_session.Current();
    if (m_session.list == nullptr || m_jobs.IsBusy())
        return;
    const auto plan = managerjobs::PlanPaste(state.clipboard.size(), m_session.list->GetSelectedIndices(),
                                             state.locations.GetCount());
    switch (plan.message)
    {
        case 63: return m_session.Warn(m_session.Translated(63));
        case 64: return m_session.Warn(m_session.Translated(64));
        case 65:
            if (!m_session.Ask(m_session.Translated(65)))
                return;
            break;
        default: break;
    }
    for (const int index : managerjobs::Paste(state.locations, state.clipboard, plan.targets))
        m_cells.ShowLocation(index);
}

void ManagerEditing::ClearSelected()
{
    auto& state = m_session.Current();
    if (m_jobs.IsBusy())
        return;
    for (const int index : m_session.SelectedLocations())
    {
        if (m_session.currentTab != 0 && m_cells.IsLocationBlocked(index))
            continue;
        state.locations.ClearLocation(index);
        m_cells.ShowLocation(index);
    }
}

// The slots go back to what the device listed when the tab was shown; their content is read again when needed.
void ManagerEditing::RevertSelected(bool all, bool ask)
{
    auto& state = m_session.Current();
    if (m_session.list == nullptr || m_jobs.IsBusy())
        return;
    juce::Array<int> rows;
    if (all)
    {
        if (!state.locations.HasPending())
            return;
        if (ask && !m_session.Ask(m_session.Translated(69)))
            return;
        for (int i = 0; i < state.locations.GetCount(); ++i)
            rows.add(i);
    }
    else
        rows = m_session.SelectedLocations();
    for (const int index : rows)
    {
        if (state.locations.Get(index) == nullptr || index >= static_cast<int>(state.entries.size()))
            continue;
        state.ListLocation(index);
        m_cells.ShowLocation(index);
    }
}

// Audition to Scratchpad: the one selected cab goes to the chosen scratchpad, read from the device first when
// the window does not hold it.
void ManagerEditing::AuditionSelectedCab()
{
    const auto selected = m_session.SelectedLocations();
    if (!m_session.IsCabTab() || selected.size() != 1 || m_jobs.IsBusy())
        return;
    auto& state = m_session.Current();
    state.operation.Arm(OP_AUDITION);
    state.operation.sources = selected;
    if (!state.locations.Get(selected.getFirst())->data.isEmpty())
        CompleteOperation();
    else
        FetchAndComplete();
}

// Nothing is said when the device offers no scratchpad bank.
void ManagerEditing::AuditionToScratchpad()
{
    auto& operation = m_session.Current().operation;
    if (!m_session.IsCabTab())
        return;
    operation.armed = false;
    auto* cabs = dynamic_cast<device::KvDeviceManager*>(m_session.links.device);
    const auto* location =
        operation.sources.size() == 1 ? m_session.Current().locations.Get(operation.sources.getFirst()) : nullptr;
    if (cabs == nullptr || location == nullptr || location->data.isEmpty())
        return;
    juce::Array<juce::uint32> banks;
    cabs->GetCabBanks(false, false, true, banks);
    const int scratchpad = m_pane.GetScratchpadIndex();
    if (!banks.isEmpty() && cabs->ImportUserCab(banks.getFirst(), scratchpad, location->data))
        AnnounceManager("auditioning " + location->name + " in Scratchpad " + juce::String(scratchpad + 1));
}

void ManagerEditing::AlphabetizeSelected()
{
    auto& state = m_session.Current();
    state.operation.Arm(OP_ALPHABETIZE);
    state.operation.sources = m_session.SelectedLocations();
    FetchAndComplete();
}

// The device's own soft reset of amp channels where its firmware has one; before that, the worker captures each
// channel's settings by the amp's editor layout, resets the channel and writes them back.
int ManagerEditing::AmpResetOperation() const
{
    if (m_session.links.device == nullptr)
        return managerjobs::MANAGE_NONE;
    if (m_session.links.device->Features().IsAmpSoftResetSupported())
        return managerjobs::MANAGE_SOFT_RESET_AMPS;
    return m_session.links.layouts != nullptr ? managerjobs::MANAGE_UPDATE_AMP_CHANNELS : managerjobs::MANAGE_NONE;
}

// The selected presets are queued for the worker's amp reset; each is marked saved once stored again.
void ManagerEditing::ResetAmpBlocks()
{
    const int operation = AmpResetOperation();
    if (operation == managerjobs::MANAGE_NONE)
        return;
    StartPresetJobs(operation, "The \"Resets Amp Blocks\" operation can not be run.");
}

// Every block of the selected presets, read from the device, goes into the block library.
void ManagerEditing::SaveBlocksToLibrary()
{
    StartPresetJobs(managerjobs::MANAGE_EXPORT_PRESET_BLOCKS, "The operation can not be run.");
}

// One worker job per selected preset; refused while any preset of the tab has unsaved changes, since the jobs
// work on what the device holds.
void ManagerEditing::StartPresetJobs(int operation, const juce::String& refusal)
{
    auto& state = m_session.tabStates[0];
    if (m_session.currentTab != 0)
        return;
    if (state.locations.HasPending())
    {
        if (m_session.links.prompts != nullptr)
            m_session.links.prompts->ShowMessage(
                app::UiPrompts::Icon::Info, "Corvane",
                refusal
                    + "\n\nThere are presets marked for modifications. Please update the "
                      "modified presets or revert their changes and try again.",
                &m_session.window, app::UiPrompts::Primary::First);
        return;
    }
    const auto selected = m_session.SelectedLocations();
    if (selected.isEmpty() || m_jobs.IsBusy())
        return;
    auto& worker = m_jobs.Begin();
    for (const int index : selected)
    {
        if (index >= static_cast<int>(state.entries.size()))
            continue;
        state.locations.Get(index)->flags |= managerjobs::LOCATION_JOB_QUEUED;
        m_cells.ShowCellState(index, true);
        worker.AddEmptyJob(static_cast<juce::uint32>(index),
                           static_cast<juce::uint32>(state.entries[(size_t) index].location));
    }
    m_jobs.Run(operation);
}

// A drop of the list's own cells onto the list: a copy, move or swap of the dragged slots onto the run that
// starts at the drop cell. Dropping cells onto themselves does nothing.
void ManagerEditing::HandleListDrop(int code)
{
    if (m_session.list == nullptr || m_jobs.IsBusy())
        return;
    if (!m_session.list->drag.sourceIsThisList)
        return m_import.HandleBrowserDrop(m_pane.GetBrowser());
    const int target = m_session.list->drag.dropTargetIndex;
    const auto& dragged = m_session.list->drag.draggedIndices;
    if (target < 0 || dragged.isEmpty())
        return;
    if (DropsOntoItself(dragged, target))
        return;
    auto& operation = m_session.Current().operation;
    operation.Arm(code == controls::ListCopyDropped   ? OP_DRAG_COPY
                  : code == controls::ListSwapDropped ? OP_DRAG_SWAP
                                                      : OP_DRAG_MOVE);
    operation.sources = dragged;
    operation.destination = target;
    FetchAndComplete();
}

// Slots whose content the window does not hold are read by a worker first; the timer completes the operation
// once it has ended. Refusals leave the operation armed, with no effect until the next one arms the tab again.
void ManagerEditing::FetchAndComplete()
{
    auto& state = m_session.Current();
    auto& operation = state.operation;
    if (!operation.armed || m_jobs.IsBusy())
        return;
    const int n = operation.sources.size();
    const int count = state.locations.GetCount();
    if (operation.destination != -1)
    {
        const int refusal = managerjobs::CheckDrop(operation.sources, operation.destination, count,
                                                   operation.mode == OP_DRAG_SWAP, [this](int index) {
                                                       const auto* item = m_session.list->ItemAt(index);
                                                       return item != nullptr && item->dragEnabled;
                                                   });
        if (refusal == 57)
            return m_import.WarnTooFewTargets();
        if (refusal == 58)
            return m_session.Warn(m_session.Translated(58));
        if (refusal == 59)
            return m_session.Warn(m_session.Translated(59));
    }
    if (n >= kLargeOperation && m_session.links.settings != nullptr && m_session.links.settings->m_promptManagerWaitTime
        && m_session.links.language != nullptr && !m_session.Ask(m_session.Translated(68)))
        return;

    const bool cabTab = m_session.IsCabTab();
    operation.fetches = SlotsToFetch(operation, state.locations,
                                     [this, cabTab](int index) { return cabTab && m_cells.IsLocationBlocked(index); });
    if (operation.fetches.isEmpty())
        return CompleteOperation();

    auto& worker = m_jobs.Begin();
    for (const int index : operation.fetches)
        if (index < static_cast<int>(state.entries.size()))
            worker.AddEmptyJob(static_cast<juce::uint32>(index),
                               static_cast<juce::uint32>(state.entries[(size_t) index].location));
    m_jobs.Run(m_session.currentTab == 0   ? managerjobs::MANAGE_EXPORT_PRESETS
               : m_session.currentTab == 3 ? managerjobs::MANAGE_EXPORT_NAM_MODELS
                                           : managerjobs::MANAGE_EXPORT_CABS);
}

// The fetch worker has ended: its content goes into the slots (cab dumps decoded into images), then the
// operation completes. A slot that could not be read stops the operation: it would otherwise be saved empty.
void ManagerEditing::TakeFetchedData()
{
    auto& state = m_session.Current();
    auto& operation = state.operation;
    bool allRead = true;
    for (const int index : operation.fetches)
    {
        juce::MemoryBlock data;
        auto* location = state.locations.Get(index);
        if (location == nullptr || !m_jobs.GetWorker()->GetFetchedData(static_cast<juce::uint32>(index), data)
            || !DecodeFetched(data))
        {
            allRead = false;
            continue;
        }
        location->data = data;
    }
    if (!allRead)
    {
        operation.armed = false;
        return m_session.Warn(
            "Unable to complete the operation.\nThe data of one or more items could not be read from the "
            "Kestrel.");
    }
    CompleteOperation();
}

bool ManagerEditing::DecodeFetched(juce::MemoryBlock& data) const
{
    if (!m_session.IsCabTab())
        return true;
    juce::MemoryBlock image;
    if (!ir::ParseCabSysex(static_cast<const uint8_t*>(data.getData()), data.getSize(), image))
        return false;
    data = image;
    return true;
}

void ManagerEditing::CompleteOperation()
{
    auto& state = m_session.Current();
    auto& operation = state.operation;
    if (!operation.armed)
        return;
    std::vector<int> changed;
    switch (operation.mode)
    {
        case OP_RENAME: return;
        case OP_COPY:
        case OP_CUT:
            changed = managerjobs::FillClipboard(state.locations, operation.sources, operation.mode == OP_CUT,
                                                 state.clipboard);
            break;
        case OP_DRAG_COPY:
        case OP_DRAG_MOVE:
            changed = managerjobs::DragCopyOrMove(state.locations, operation.sources, operation.destination,
                                                  operation.mode == OP_DRAG_MOVE);
            break;
        case OP_DRAG_SWAP:
            changed = managerjobs::Swap(state.locations, operation.sources, operation.destination);
            break;
        case OP_ALPHABETIZE: changed = managerjobs::Alphabetize(state.locations, operation.sources); break;
        case OP_EXPORT: return m_export.WriteFiles();
        case OP_AUDITION: return AuditionToScratchpad();
        default: return;
    }
    operation.armed = false;
    for (const int index : changed)
        m_cells.ShowLocation(index);
    if (operation.mode >= OP_DRAG_COPY && operation.mode <= OP_DRAG_SWAP && m_session.list != nullptr)
        m_session.list->SetCellSelected(-1, false, false, true);
}

// The export reads the slots' content from the device again, so nothing may be pending.
void ManagerEditing::ExportSelected()
{
    auto& state = m_session.Current();
    if (m_jobs.IsBusy())
        return;
    if (state.locations.HasPending())
    {
        if (m_session.links.language != nullptr)
            m_session.Warn(m_session.Translated(74));
        return;
    }
    state.operation.Arm(OP_EXPORT);
    state.operation.sources = m_session.SelectedLocations();
    for (const int index : state.operation.sources)
        state.locations.Get(index)->data.reset();
    FetchAndComplete();
}

bool ManagerEditing::RenameSelected()
{
    if (m_session.list == nullptr || m_jobs.IsBusy())
        return false;
    const auto selected = m_session.SelectedLocations();
    if (selected.size() != 1)
        return false;
    if (m_cells.IsLocationBlocked(selected[0]))
    {
        m_session.Warn(m_session.Translated(66));
        return false;
    }
    const auto cells = m_session.list->GetSelectedCells();
    if (cells.size() == 1)
        cells.getFirst()->StartRename();
    return true;
}

// A cab's name travels inside its image, so a renamed cab slot has its content read before a save rewrites it.
void ManagerEditing::CommitRename()
{
    auto& state = m_session.Current();
    const auto selected = m_session.list->GetSelectedIndices();
    for (const int index : selected)
    {
        const auto* item = m_session.list->ItemAt(index);
        auto* location = state.locations.Get(index);
        if (item == nullptr || location == nullptr || index >= static_cast<int>(state.entries.size()))
            continue;
        const auto name = item->name.trim();
        if (name == location->name)
            continue;
        location->name = name;
        location->flags |= managerjobs::LOCATION_NAME_CHANGED;
        state.entries[(size_t) index].name = name;
        m_cells.ShowCellState(index, true);
        if (m_session.currentTab == 0 || selected.size() != 1)
            continue;
        state.operation.Arm(OP_RENAME);
        if (location->data.isEmpty() && (location->flags & managerjobs::LOCATION_CLEARED) == 0)
            state.operation.fetches.add(index);
        FetchAndComplete();
    }
    // The closed name editor leaves the keys to the list again.
    if (m_session.window.isVisible() && !m_jobs.IsBusy())
        m_session.list->grabKeyboardFocus();
}

void ManagerEditing::LoadSelectedPreset()
{
    if (m_session.currentTab != 0 || m_session.list == nullptr || m_session.links.device == nullptr)
        return;
    const auto selected = m_session.list->GetSelectedIndices();
    if (selected.size() != 1)
        return;
    const int index = selected[0];
    const auto& state = m_session.tabStates[0];
    if (index < 0 || index >= (int) state.entries.size()
        || (state.locations.ReadFlags(index) & managerjobs::LOCATION_CHANGED) != 0)
        return;
    m_session.links.device->RequestPresetChange(static_cast<juce::uint32>(state.entries[(size_t) index].location),
                                                true);
    m_session.list->SelectNumber(state.entries[(size_t) index].location, true);
}

}
