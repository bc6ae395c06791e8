/*
 * Carries out the editing actions of the device list: its menu, its keys and its drops. Copy, cut,
 * alphabetize, cab audition and drops arm the current tab's operation with a mode and source
 * slots; content that is not held is read by a worker, and CompleteOperation then changes the
 * slots and refreshes their cells. Paste, clear and revert work on the slots at once, and amp
 * reset and block export hand their jobs to a worker. A set m_worker is the shared sign of a
 * running job, tested before slots are changed directly or another worker is started.
 */
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/KeyTables.h"
#include "commands/MenuTables.h"
#include "device/KvDeviceManager.h"
#include "controls/menus/MenuItemDef.h"
#include "ir/CabSysex.h"
#include "manager/ManagerItemLook.h"
#include "manager/ManagerTrace.h"
#include "manager/TulvarManageDialog.h"
#include "managerjobs/ManagerMenuRules.h"
#include "nam/NamSysEx.h"
#include <cstring>

namespace manager
{
namespace
{
// From 11 source slots on the waiting-time question may be asked; 10 go through without it.
constexpr int kLargeOperation = 11;
// Milliseconds between timer calls while a worker runs, about thirty a second.
constexpr int kFetchTimerMs = 33;

// Null for a tab number without a table, and HandleContextMenu then opens no menu.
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

// Leaves out rows that have no slot in the tab's locations, so callers can look up a slot for each
// index they get. Without a list the result is empty.
juce::Array<int> TulvarManageDialog::SelectedLocations() const
{
    juce::Array<int> indices;
    if (m_list == nullptr)
        return indices;
    const int count = m_tabStates[(size_t) m_currentTab].locations.GetCount();
    for (const int index : m_list->GetSelectedIndices())
        if (index >= 0 && index < count)
            indices.add(index);
    return indices;
}

// The right-click menu of the device list: the tab's table, enabled by what is selected. The menu runs its own
// loop: a right click meanwhile opens no second menu, and a choice made while a job started, or after the window
// went, does nothing.
void TulvarManageDialog::HandleContextMenu()
{
    const auto* table = MenuTableOf(m_currentTab);
    if (table == nullptr || m_list == nullptr || m_worker != nullptr || m_contextMenuShowing)
        return;
    auto& state = m_tabStates[(size_t) m_currentTab];
    const auto selected = m_list->GetSelectedIndices();
    managerjobs::MenuSelection facts;
    facts.tab = m_currentTab;
    facts.selected = selected.size();
    // Rows 4, 5 and 6 give 6 - 4 + 1 = 3, which equals their number, so they form a run; rows 4, 6
    // and 7 give 4 against 3. This counts on the list returning its indices in ascending order.
    facts.contiguous = !selected.isEmpty() && selected.getLast() - selected.getFirst() + 1 == selected.size();
    facts.clipboardFilled = !state.clipboard.empty();
    facts.ampReset = AmpResetOperation() != managerjobs::MANAGE_NONE;
    for (const int index : selected)
    {
        const auto* item = m_list->ItemAt(index);
        // One missing or undraggable cell turns this false for the whole selection.
        facts.allDrag = facts.allDrag && item != nullptr && item->dragEnabled;
        if (IsLocationBlocked(index))
            ++facts.blocked;
    }
    if (!selected.isEmpty())
    {
        const int first = selected.getFirst();
        const auto* item = m_list->ItemAt(first);
        facts.firstEditable = item != nullptr && item->renamable;
        // A row past the last slot can be selected in the list, so the first one is checked
        // against the number of slots.
        facts.firstValid = first < state.locations.GetCount();
        facts.firstChanged = (state.locations.ReadFlags(first) & managerjobs::LOCATION_CHANGED) != 0;
    }

    juce::PopupMenu menu;
    // The table has no length of its own; a row with the id TableEnd closes it.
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
    menu.setLookAndFeel(m_popupLookAndFeel.get());
    if (m_links.prompts == nullptr)
        return;
    // The menu's loop can delete this dialog. Until the pointer has been tested, no member may be
    // touched, the showing flag included.
    const juce::Component::SafePointer<TulvarManageDialog> alive(this);
    m_contextMenuShowing = true;
    const int chosen = m_links.prompts->ShowMenu(menu, this);
    if (alive == nullptr)
        return;
    m_contextMenuShowing = false;
    // A dismissed menu returns 0. The choice is tested against the facts gathered before the menu
    // opened, the same ones that enabled its items.
    if (chosen == 0 || m_worker != nullptr || !managerjobs::IsMenuItemEnabled(chosen, facts))
        return;
    RunMenuItem(chosen);
}

// Expects m_list to exist, which HandleContextMenu has tested before it gets here.
void TulvarManageDialog::RunMenuItem(int id)
{
    switch (id)
    {
        case managerjobs::MENU_SELECT_ALL: m_list->SelectAllNonEmpty(); break;
        case managerjobs::MENU_RENAME: RenameSelected(); break;
        case managerjobs::MENU_CLEAR: ClearSelected(); break;
        case managerjobs::MENU_COPY: CopyToClipboard(true); break;
        case managerjobs::MENU_CUT: CopyToClipboard(false); break;
        case managerjobs::MENU_PASTE: PasteFromClipboard(); break;
        case managerjobs::MENU_LOAD: LoadSelectedPreset(); break;
        case managerjobs::MENU_REVERT: RevertSelected(false, true); break;
        case managerjobs::MENU_ALPHABETIZE: AlphabetizeSelected(); break;
        case managerjobs::MENU_EXPORT: ExportSelected(); break;
        case managerjobs::MENU_IMPORT: ImportFiles(); break;
        case managerjobs::MENU_RESET_AMPS: ResetAmpBlocks(); break;
        case managerjobs::MENU_BLOCKS_TO_LIBRARY: SaveBlocksToLibrary(); break;
        case managerjobs::MENU_AUDITION: AuditionSelectedCab(); break;
        default: break;
    }
}

// Returns true when the key was used. A shortcut whose condition fails, such as Command+V with an
// empty clipboard, falls through to the last branch and returns false, so the key stays free for
// others.
bool TulvarManageDialog::HandleEditingKey(const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    const bool command = mods.isCommandDown();
    const int code = key.getKeyCode();
    const int selected = m_list != nullptr ? m_list->GetSelectedIndices().size() : 0;
    // A letter's key code can come in upper or lower case, so both are compared.
    const auto is = [code](char c) {
        return code == c || code == juce::CharacterFunctions::toLowerCase(static_cast<juce::juce_wchar>(c));
    };
    if (command && is('C') && selected >= 1)
        CopyToClipboard(true);
    else if (command && is('X') && selected >= 1)
        CopyToClipboard(false);
    else if (command && is('V') && !m_tabStates[(size_t) m_currentTab].clipboard.empty())
        PasteFromClipboard();
    else if (command && is('E') && selected >= 1)
        ExportSelected();
    else if (command && is('I') && selected == 1)
        ImportFiles();
    else if (command && is('Z'))
        RevertSelected(mods.isShiftDown(), true);
    else if (!command && (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey) && selected >= 1)
        ClearSelected();
    else
        return false;
    return true;
}

// A blocked slot is one with nothing usable in it. Presets are not blocked, and neither is an
// index outside the slots.
bool TulvarManageDialog::IsLocationBlocked(int index) const
{
    const auto& state = m_tabStates[(size_t) m_currentTab];
    if (m_currentTab == 0 || index < 0 || index >= state.locations.GetCount())
        return false;
    const auto* item = m_list != nullptr ? m_list->ItemAt(index) : nullptr;
    // The name is taken from the cell, so a slot that is shown with the placeholder counts as
    // empty whatever its flags say.
    if (item != nullptr && item->name.trim() == managerjobs::kEmptyName)
        return true;
    const auto slotFlags = state.locations.ReadFlags(index);
    if ((slotFlags & managerjobs::LOCATION_CLEARED) != 0)
        return true;
    if (IsCabTab())
        return false;
    // A NAM slot holding a model that is not valid or has no name is as good as empty.
    const auto* location = state.locations.Get(index);
    // Content that has not been read yet can not be judged, so the slot passes as filled.
    if (location->data.isEmpty())
        return false;
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    // Data that can not be parsed does not block the slot; only a parsed model is judged by its
    // valid field and name.
    if (!LUM_NAM::ParseNamModelSyx(location->data, *model, bank, slot))
        return false;
    const auto& name = model->metadata.name;
    // The name may fill its array without a closing zero, so the array's size limits the length. A
    // name of blanks counts as no name.
    return model->valid == 0 || juce::String::fromUTF8(name, (int) strnlen(name, sizeof(name))).trim().isEmpty();
}

// Only arms the operation. The clipboard is filled in CompleteOperation, once the content of the
// sources is held.
void TulvarManageDialog::CopyToClipboard(bool copy)
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    state.operation.Arm(copy ? OP_COPY : OP_CUT);
    state.operation.sources = SelectedLocations();
    FetchAndComplete();
}

// Each tab has its own clipboard, so what was copied on one tab is not pasted on another, not even
// between the two cab tabs.
void TulvarManageDialog::PasteFromClipboard()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    if (m_list == nullptr || m_worker != nullptr)
        return;
    const auto plan =
        managerjobs::PlanPaste(state.clipboard.size(), m_list->GetSelectedIndices(), state.locations.GetCount());
    // The plan's message number picks the text: 63 and 64 end the paste, 65 goes on only after a
    // yes, and any other number pastes at once.
    switch (plan.message)
    {
        case 63:
            return Warn(Translated(63, "Unable to complete the paste operation.\nThe number of items in the clipboard "
                                       "is greater than the available target items."));
        case 64:
            return Warn(
                Translated(64, "Please select only one item as the start of the Paste operation and try again."));
        case 65:
            if (!Ask(Translated(65, "Are you sure you want to paste the single clipboard item to each of the "
                                    "selected items?")))
                return;
            break;
        default: break;
    }
    // Paste returns the slots it changed, and just their cells are drawn anew.
    for (const int index : managerjobs::Paste(state.locations, state.clipboard, plan.targets))
        ShowLocation(index);
}

void TulvarManageDialog::ClearSelected()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    if (m_worker != nullptr)
        return;
    for (const int index : SelectedLocations())
    {
        // Empty cab and NAM slots are passed over, so clearing a mixed selection touches only
        // those that hold something.
        if (m_currentTab != 0 && IsLocationBlocked(index))
            continue;
        state.locations.ClearLocation(index);
        ShowLocation(index);
    }
}

// The slots go back to what the device listed when the tab was shown; their content is read again when needed.
void TulvarManageDialog::RevertSelected(bool all, bool ask)
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    if (m_list == nullptr || m_worker != nullptr)
        return;
    juce::Array<int> rows;
    // Reverting all covers each slot of the tab and may ask first. Reverting the selection does
    // not ask, even when ask is true.
    if (all)
    {
        if (!state.locations.HasPending())
            return;
        if (ask && !Ask(Translated(69, "Are you sure you want to undo all unsaved changes?")))
            return;
        for (int i = 0; i < state.locations.GetCount(); ++i)
            rows.add(i);
    }
    else
        rows = SelectedLocations();
    for (const int index : rows)
    {
        // A slot without an entry from the device's listing has nothing to go back to and is left
        // as it is.
        if (state.locations.Get(index) == nullptr || index >= static_cast<int>(state.entries.size()))
            continue;
        ListLocation(state, index);
        ShowLocation(index);
    }
}

// Audition to Scratchpad: the one selected cab goes to the chosen scratchpad, read from the device first when
// the window does not hold it.
void TulvarManageDialog::AuditionSelectedCab()
{
    const auto selected = SelectedLocations();
    if (!IsCabTab() || selected.size() != 1 || m_worker != nullptr)
        return;
    auto& state = m_tabStates[(size_t) m_currentTab];
    // Armed even when the content is already held, because CompleteOperation does nothing for an
    // operation that is not armed.
    state.operation.Arm(OP_AUDITION);
    state.operation.sources = selected;
    if (!state.locations.Get(selected.getFirst())->data.isEmpty())
        CompleteOperation();
    else
        FetchAndComplete();
}

// Nothing is said when the device offers no scratchpad bank.
void TulvarManageDialog::AuditionToScratchpad()
{
    auto& operation = m_tabStates[(size_t) m_currentTab].operation;
    if (!IsCabTab())
        return;
    // Disarmed before the checks below, so each early return leaves the tab with no audition
    // waiting.
    operation.armed = false;
    auto* cabs = dynamic_cast<device::KvDeviceManager*>(m_links.device);
    const auto* location = operation.sources.size() == 1
                               ? m_tabStates[(size_t) m_currentTab].locations.Get(operation.sources.getFirst())
                               : nullptr;
    if (cabs == nullptr || location == nullptr || location->data.isEmpty())
        return;
    juce::Array<juce::uint32> banks;
    cabs->GetCabBanks(false, false, true, banks);
    // Without a browser pane the first scratchpad is used.
    const int scratchpad = m_browser != nullptr ? m_browser->scratchpadIndex : 0;
    // Announced only when the import reports success. The index counts from 0 and the spoken
    // number from 1.
    if (!banks.isEmpty() && cabs->ImportUserCab(banks.getFirst(), scratchpad, location->data))
        AnnounceManager("auditioning " + location->name + " in Scratchpad " + juce::String(scratchpad + 1));
}

// Passes through the fetch first, so content that is not held is read before the slots change
// places.
void TulvarManageDialog::AlphabetizeSelected()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    state.operation.Arm(OP_ALPHABETIZE);
    state.operation.sources = SelectedLocations();
    FetchAndComplete();
}

// The device's own soft reset of amp channels where its firmware has one; before that, the worker captures each
// channel's settings by the amp's editor layout, resets the channel and writes them back.
int TulvarManageDialog::AmpResetOperation() const
{
    if (m_links.device == nullptr)
        return managerjobs::MANAGE_NONE;
    if (m_links.device->Features().IsAmpSoftResetSupported())
        return managerjobs::MANAGE_SOFT_RESET_AMPS;
    // Without layouts there is no way to write the settings back, so the reset is not offered; the
    // context menu learns this through its ampReset fact.
    return m_links.layouts != nullptr ? managerjobs::MANAGE_UPDATE_AMP_CHANNELS : managerjobs::MANAGE_NONE;
}

// The selected presets are queued for the worker's amp reset; each is marked saved once stored again.
void TulvarManageDialog::ResetAmpBlocks()
{
    const int operation = AmpResetOperation();
    if (operation == managerjobs::MANAGE_NONE)
        return;
    StartPresetJobs(operation, "The \"Resets Amp Blocks\" operation can not be run.");
}

// Every block of the selected presets, read from the device, goes into the block library.
void TulvarManageDialog::SaveBlocksToLibrary()
{
    StartPresetJobs(managerjobs::MANAGE_EXPORT_PRESET_BLOCKS, "The operation can not be run.");
}

// One worker job per selected preset; refused while any preset of the tab has unsaved changes, since the jobs
// work on what the device holds.
void TulvarManageDialog::StartPresetJobs(int operation, const juce::String& refusal)
{
    auto& state = m_tabStates[0];
    if (m_currentTab != 0)
        return;
    // Pending changes exist only in this window, so jobs that read the device would miss them.
    if (state.locations.HasPending())
    {
        if (m_links.prompts != nullptr)
            m_links.prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane",
                                         refusal
                                             + "\n\nThere are presets marked for modifications. Please update the "
                                               "modified presets or revert their changes and try again.",
                                         this, app::UiPrompts::Primary::First);
        return;
    }
    const auto selected = SelectedLocations();
    if (selected.isEmpty() || m_worker != nullptr)
        return;
    // The job list is emptied and filled before the thread starts, so the worker does not see it
    // half built.
    m_worker = CreateManageThread();
    m_worker->ClearJobs();
    for (const int index : selected)
    {
        if (index >= static_cast<int>(state.entries.size()))
            continue;
        // The flag is set on the slot as well as shown on the cell, so a later redraw through
        // ShowLocation still finds the slot marked.
        state.locations.Get(index)->flags |= managerjobs::LOCATION_JOB_QUEUED;
        ShowCellState(index, true);
        // A job carries two numbers: the row, which leads back to the slot in this window, and the
        // location the device listed for it.
        m_worker->AddEmptyJob(static_cast<juce::uint32>(index),
                              static_cast<juce::uint32>(state.entries[(size_t) index].location));
    }
    SendSaveSetting(true);
    startTimer(kFetchTimerMs);
    // The operation is set and the controls are disabled before the thread starts; the other way
    // round, the worker could begin without its operation.
    m_worker->SetOperation(operation);
    SetControlsEnabled(false);
    m_worker->startThread();
}

// A drop of the list's own cells onto the list: a copy, move or swap of the dragged slots onto the run that
// starts at the drop cell. Dropping cells onto themselves does nothing.
void TulvarManageDialog::HandleListDrop(int code)
{
    if (m_list == nullptr || m_worker != nullptr)
        return;
    // Cells that come from elsewhere are browser rows and take their own path.
    if (!m_list->drag.sourceIsThisList)
        return HandleBrowserDrop();
    const int target = m_list->drag.dropTargetIndex;
    const auto& dragged = m_list->drag.draggedIndices;
    if (target < 0 || dragged.isEmpty())
        return;
    bool onItself = true;
    // Rows 3, 4 and 5 dropped on 3 would land on 3, 4 and 5, all of them dragged, so nothing
    // happens. Dropped on 4 they would reach 6, which is not dragged, and the drop goes on.
    for (int k = 0; k < dragged.size(); ++k)
        onItself = onItself && dragged.contains(target + k);
    if (onItself)
        return;
    auto& operation = m_tabStates[(size_t) m_currentTab].operation;
    // Any code other than copy and swap is taken as a move.
    operation.Arm(code == controls::ListCopyDropped   ? OP_DRAG_COPY
                  : code == controls::ListSwapDropped ? OP_DRAG_SWAP
                                                      : OP_DRAG_MOVE);
    operation.sources = dragged;
    operation.destination = target;
    FetchAndComplete();
}

// Slots whose content the window does not hold are read by a worker first; the timer completes the operation
// once it has ended. Refusals leave the operation armed, with no effect until the next one arms the tab again.
void TulvarManageDialog::FetchAndComplete()
{
    // The way for an armed operation: check the drop, ask about a large one, collect the slots
    // whose content is missing, then complete at once or start a worker.
    auto& state = m_tabStates[(size_t) m_currentTab];
    auto& operation = state.operation;
    if (!operation.armed || m_worker != nullptr)
        return;
    const int n = operation.sources.size();
    const int count = state.locations.GetCount();
    // A destination of -1 means the operation is no drop, so there is no target run to check.
    if (operation.destination != -1)
    {
        // The check is given the number of slots, whether this is a swap, and a test that tells if
        // a cell can be dragged. Its result is the number of the text to show, as with PlanPaste.
        const int refusal = managerjobs::CheckDrop(operation.sources, operation.destination, count,
                                                   operation.mode == OP_DRAG_SWAP, [this](int index) {
                                                       const auto* item = m_list->ItemAt(index);
                                                       return item != nullptr && item->dragEnabled;
                                                   });
        if (refusal == 57)
            return WarnTooFewTargets();
        if (refusal == 58)
            return Warn(Translated(58, "Unable to complete the drop operation.\nThe target overlaps with one or "
                                       "more dragged items."));
        if (refusal == 59)
            return Warn(Translated(59, "Unable to complete the drop operation.\nThe target contains one or more "
                                       "items that can not be queried."));
    }
    // The question needs the user's setting and a loaded language; when either is missing, a large
    // operation goes on unasked.
    if (n >= kLargeOperation && m_links.settings != nullptr && m_links.settings->m_promptManagerWaitTime
        && m_links.language != nullptr
        && !Ask(Translated(68, "Large Manage operations increase waiting times.\n\nDo you wish to continue?")))
        return;

    // For a drop the target run is looked at too. Sources 2 and 3 dropped on 8 give the candidates
    // 2, 3, 8 and 9.
    juce::Array<int> candidates = operation.sources;
    if (operation.destination != -1)
        for (int k = 0; k < n; ++k)
            candidates.add(operation.destination + k);
    for (const int index : candidates)
    {
        if (index < 0 || index >= count)
            continue;
        // A cleared slot is empty by the user's wish. Reading it from the device would bring the
        // old content back.
        if ((state.locations.ReadFlags(index) & managerjobs::LOCATION_CLEARED) != 0)
            continue;
        if (IsCabTab() && IsLocationBlocked(index))
            continue;
        // Content already held is not read again, since it may carry unsaved edits. The second
        // test keeps a slot that is both source and target from being queued twice.
        if (!state.locations.Get(index)->data.isEmpty() || operation.fetches.contains(index))
            continue;
        operation.fetches.add(index);
    }
    // With nothing to read, no worker is needed and the operation completes within this call.
    if (operation.fetches.isEmpty())
        return CompleteOperation();

    m_worker = CreateManageThread();
    m_worker->ClearJobs();
    // The row number serves as the job's key, by which TakeFetchedData asks for the content later.
    for (const int index : operation.fetches)
        if (index < static_cast<int>(state.entries.size()))
            m_worker->AddEmptyJob(static_cast<juce::uint32>(index),
                                  static_cast<juce::uint32>(state.entries[(size_t) index].location));
    SendSaveSetting(true);
    startTimer(kFetchTimerMs);
    // Tabs 1 and 2 both read cabs, so the last case covers the two of them.
    m_worker->SetOperation(m_currentTab == 0   ? managerjobs::MANAGE_EXPORT_PRESETS
                           : m_currentTab == 3 ? managerjobs::MANAGE_EXPORT_NAM_MODELS
                                               : managerjobs::MANAGE_EXPORT_CABS);
    SetControlsEnabled(false);
    m_worker->startThread();
}

// The fetch worker has ended: its content goes into the slots (cab dumps decoded into images), then the
// operation completes. A slot that could not be read stops the operation: it would otherwise be saved empty.
void TulvarManageDialog::TakeFetchedData()
{
    // The worker has to exist still, because the content that was read is taken out of it here.
    auto& state = m_tabStates[(size_t) m_currentTab];
    auto& operation = state.operation;
    bool allRead = true;
    for (const int index : operation.fetches)
    {
        juce::MemoryBlock data;
        auto* location = state.locations.Get(index);
        if (location == nullptr || !m_worker->GetFetchedData(static_cast<juce::uint32>(index), data)
            || !DecodeFetched(data))
        {
            allRead = false;
            // The loop goes on after a failure, so slots that were read keep their content and a
            // second try need not fetch them again.
            continue;
        }
        location->data = data;
    }
    if (!allRead)
    {
        // Disarmed without completing, so no slot is moved, copied or sent with content missing.
        operation.armed = false;
        return Warn("Unable to complete the operation.\nThe data of one or more items could not be read from the "
                    "Kestrel.");
    }
    CompleteOperation();
}

// Presets and NAM models are kept as the device sent them; only cab dumps are turned into images.
bool TulvarManageDialog::DecodeFetched(juce::MemoryBlock& data) const
{
    if (!IsCabTab())
        return true;
    juce::MemoryBlock image;
    // The image is built in a block of its own, so a dump that can not be parsed leaves the data
    // as it was.
    if (!ir::ParseCabSysex(static_cast<const uint8_t*>(data.getData()), data.getSize(), image))
        return false;
    data = image;
    return true;
}

// Applies the armed operation to the slots in memory. The helpers return the slots they changed,
// and these cells alone are drawn again. Nothing here writes those changes to the device.
void TulvarManageDialog::CompleteOperation()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    auto& operation = state.operation;
    if (!operation.armed)
        return;
    std::vector<int> changed;
    switch (operation.mode)
    {
        // A rename has no work at this point and stays armed.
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
        case OP_EXPORT: return CompleteExport();
        // This path disarms the operation itself, since the common ending below is skipped.
        case OP_AUDITION: return AuditionToScratchpad();
        default: return;
    }
    operation.armed = false;
    for (const int index : changed)
        ShowLocation(index);
    // The range test counts on the three drag modes having neighbouring values, with copy first
    // and swap last. A mode placed between them would be treated as a drag.
    if (operation.mode >= OP_DRAG_COPY && operation.mode <= OP_DRAG_SWAP && m_list != nullptr)
        m_list->SetCellSelected(-1, false, false, true);
}

// The cell shows its slot's name (the placeholder for an empty one) and colour mark, and whether it is pending.
void TulvarManageDialog::ShowLocation(int index)
{
    const auto* location = m_tabStates[(size_t) m_currentTab].locations.Get(index);
    if (location == nullptr || m_list == nullptr)
        return;
    const auto name = location->name.isEmpty() ? managerjobs::kEmptyName : location->name;
    const bool hasColour = location->hasColour;
    const auto colour = location->colour;
    // The name is captured by reference, so the callback has to run before this method returns.
    m_list->UpdateItem(index, [&name, hasColour, colour](SLC_ITEM& item) {
        item.name = name;
        SetColourMark(item, hasColour, colour);
    });
    // Any flag at all makes the cell show a state, a queued job as well as an edit.
    if (location->flags != 0)
        ShowCellState(index, true);
    else
        ClearCellState(index);
    UpdateCellBadge(index);
}

// An empty or cleared slot loses the badge of the cab it held; a filled one shows the badge of its content.
void TulvarManageDialog::UpdateCellBadge(int index)
{
    // Badges exist on tab 1 alone; calls for the other tabs end here, which lets ShowLocation call
    // this without asking.
    if (m_currentTab != 1 || m_list == nullptr)
        return;
    auto& locations = m_tabStates[(size_t) m_currentTab].locations;
    const auto* location = locations.Get(index);
    // A slot counts as empty when its name is blank, is the placeholder, or is the plain word
    // EMPTY.
    const bool empty = location == nullptr || location->name.isEmpty() || location->name == managerjobs::kEmptyName
                       || location->name == "EMPTY";
    // A resolution of -1 says there is no cab to show a badge for, and the locations are not asked
    // to work one out.
    const int resolution = empty ? -1 : locations.ResolveCabResolution(index);
    // Null when no badge pictures are held. The cell update is still made, so the resolution
    // reaches SetCabBadge either way.
    const auto* badges = m_hasCabBadges ? &m_cabBadges : nullptr;
    m_list->UpdateItem(index, [resolution, badges](SLC_ITEM& item) { SetCabBadge(item, resolution, badges); });
}

// Without prompts the text is dropped and the caller goes on as if it had been shown.
void TulvarManageDialog::Warn(const juce::String& text)
{
    if (m_links.prompts != nullptr)
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, m_title, text, this,
                                     app::UiPrompts::Primary::First);
}

// Without prompts the answer is no, so an action that needs consent does not go ahead unasked.
bool TulvarManageDialog::Ask(const juce::String& text)
{
    return m_links.prompts != nullptr
           && m_links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, m_title, text, "OK", "Cancel", this,
                                           app::UiPrompts::Primary::First);
}
}
