#include "effects/library/BlockLibraryManager.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "device/KvDeviceManager.h"
#include "ir/CabImage.h"
#include "manager/ManagerItemLook.h"
#include "manager/TulvarManageDialog.h"
#include "picker/PickerColorStore.h"

namespace manager
{
namespace
{
constexpr int kTimerMs = 33;
constexpr int kGlyphSize = 10;

// The pending dot and the saved check of a cell, drawn in the state's colour.
std::unique_ptr<juce::Drawable> MakeGlyph(bool pending, juce::Colour colour)
{
    auto glyph = std::make_unique<juce::DrawablePath>();
    juce::Path path;
    const auto size = static_cast<float>(kGlyphSize);
    if (pending)
    {
        path.addEllipse(size * 0.25f, size * 0.25f, size * 0.5f, size * 0.5f);
        glyph->setFill(colour);
    }
    else
    {
        path.startNewSubPath(size * 0.1f, size * 0.55f);
        path.lineTo(size * 0.4f, size * 0.85f);
        path.lineTo(size * 0.9f, size * 0.15f);
        glyph->setFill(juce::Colours::transparentBlack);
        glyph->setStrokeFill(colour);
        glyph->setStrokeType(juce::PathStrokeType(1.5f));
    }
    glyph->setPath(path);
    return glyph;
}
}

managerjobs::ManageLinks TulvarManageDialog::WorkerLinks() const
{
    managerjobs::ManageLinks links;
    links.engine = m_links.engine;
    links.device = dynamic_cast<device::KvDeviceManager*>(m_links.device);
    links.presetDisplayOffset = m_links.settings != nullptr ? m_links.settings->m_presetDisplayOffset : 0;
    links.effects = m_links.effects;
    links.layouts = m_links.layouts;
    if (m_links.device != nullptr)
        links.firmware = effects::FirmwareVersion::FromDevice(m_links.device->Identity().firmware.major,
                                                              m_links.device->Identity().firmware.minor);
    return links;
}

std::unique_ptr<managerjobs::TulvarManageThread> TulvarManageDialog::CreateManageThread() const
{
    const auto model = m_links.device != nullptr ? m_links.device->GetModelId() : juce::uint8 { 16 };
    return std::make_unique<managerjobs::TulvarManageThread>(WorkerLinks(), model);
}

void TulvarManageDialog::CommitChanges()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    if (pending.isEmpty())
    {
        ShowMessage(Translated(62, "Nothing to save."));
        return;
    }
    if (m_worker != nullptr)
        return;
    auto* settings = m_links.settings;
    if ((settings == nullptr || settings->m_promptManagerSave) && m_links.prompts != nullptr
        && !m_links.prompts->AskOkCancel(
            app::UiPrompts::Icon::Warning, m_title,
            Translated(61, "Are you sure you want to save the changes?\n\nWARNING!\nTo avoid data loss, do not "
                           "operate the Kestrel front panel or a connected foot controller/MIDI device during "
                           "Manage save operations."),
            "OK", "Cancel", this, app::UiPrompts::Primary::First))
        return;
    m_worker = CreateManageThread();
    m_worker->ClearJobs();
    AddSaveJobs(*m_worker);
    SendSaveSetting(true);
    startTimer(kTimerMs);
    m_worker->SetOperation(m_currentTab == 0   ? managerjobs::MANAGE_WRITE_PRESETS
                           : m_currentTab == 3 ? managerjobs::MANAGE_WRITE_NAM_MODELS
                                               : managerjobs::MANAGE_WRITE_CABS);
    SetControlsEnabled(false);
    m_worker->startThread();
}

// One job per pending slot, in list order. Cab names travel inside the image; preset and NAM names as a rename.
void TulvarManageDialog::AddSaveJobs(managerjobs::TulvarManageThread& worker)
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    const bool cabTab = m_currentTab == 1 || m_currentTab == 2;
    for (const int index : pending)
    {
        const auto* location = state.locations.Get(index);
        if (location == nullptr || index >= static_cast<int>(state.entries.size()))
            continue;
        const auto slotFlags = state.locations.ReadFlags(index);
        const bool renamed = (slotFlags & managerjobs::LOCATION_NAME_CHANGED) != 0;
        const bool cleared =
            (slotFlags & managerjobs::LOCATION_CLEARED) != 0 || (m_currentTab != 0 && IsLocationBlocked(index));
        auto data = cleared ? state.emptyImage : location->data;
        if (cabTab && renamed && data.getSize() >= ir::kCabHeaderBytes)
            ir::SetCabIrName(static_cast<uint8_t*>(data.getData()), location->name);
        worker.AddJob(static_cast<juce::uint32>(index),
                      static_cast<juce::uint32>(state.entries[(size_t) index].location), data, !cabTab && renamed,
                      location->name);
    }
}

void TulvarManageDialog::timerCallback()
{
    if (m_worker == nullptr)
    {
        stopTimer();
        return;
    }
    const int operation = m_worker->GetOperation();
    const bool fetch =
        operation >= managerjobs::MANAGE_EXPORT_PRESETS && operation <= managerjobs::MANAGE_EXPORT_NAM_MODELS;
    // Read before the finished jobs are: a worker that has ended has marked every job it finished.
    const bool running = m_worker->isThreadRunning();
    if (!fetch)
        MarkFinishedJobs();
    if (running)
    {
        SetControlsEnabled(false);
        double fraction = 0.0;
        juce::String status;
        m_worker->GetProgress(fraction, status);
        m_progress.progressValue = fraction;
        m_progress.SetText(status);
        m_progress.setVisible(true);
        return;
    }
    if (fetch)
        TakeFetchedData();
    if (operation == managerjobs::MANAGE_EXPORT_PRESET_BLOCKS)
        SaveCreatedBlocks();
    EndWorker();
}

// A renamed slot keeps its colour: the colour is filed under the saved name, where the lists look it up.
void TulvarManageDialog::RecordRenamedColour(const managerjobs::MemoryLocationList& locations, int index)
{
    const auto* location = locations.Get(index);
    if (m_links.settings == nullptr || location == nullptr
        || (locations.ReadFlags(index) & managerjobs::LOCATION_NAME_CHANGED) == 0 || !location->hasColour
        || location->colour == 0)
        return;
    picker::AssignColour(m_links.settings->m_colorAssignments, ColourKindOfTab(m_currentTab), location->name,
                         location->colour);
}

// Slots whose jobs succeeded are no longer pending: they show as saved.
void TulvarManageDialog::MarkFinishedJobs()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    for (const int index : pending)
    {
        if (!m_worker->IsListIndexDone(static_cast<juce::uint32>(index)))
            continue;
        RecordRenamedColour(state.locations, index);
        state.locations.MarkSaved(index);
        ShowCellState(index, false);
        state.listWritten = true;
    }
}

// The blocks the worker read join the library and are written, each as its own file.
void TulvarManageDialog::SaveCreatedBlocks()
{
    auto blocks = m_worker->TakeCreatedBlocks();
    auto* library = m_links.library;
    if (library == nullptr)
        return;
    for (auto& block : blocks)
        library->AddBlock(std::move(block));
    library->SaveModifiedBlocks();
}

// A slot queued for a job that did not finish (it failed, or the worker was stopped) keeps only the changes it had
// before: a queued mark left behind would count as pending and refuse every later job.
void TulvarManageDialog::DropUnfinishedJobs()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    for (const int index : pending)
        if (state.locations.DropQueuedJob(index) == 0)
            ClearCellState(index);
}

void TulvarManageDialog::EndWorker()
{
    DropUnfinishedJobs();
    stopTimer();
    SetControlsEnabled(true);
    SendSaveSetting(false);
    m_worker.reset();
    m_progress.progressValue = 0.0;
    m_progress.SetText({});
    m_progress.setVisible(false);
    // Disabling the controls took the focus from the list; the keys go back to it.
    if (isVisible() && m_list != nullptr)
        m_list->grabKeyboardFocus();
}

// The setting exists from firmware 1.14 on; the device model sends it only there.
void TulvarManageDialog::SendSaveSetting(bool on)
{
    if (m_links.device != nullptr && (m_links.engine == nullptr || m_links.engine->IsConnected()))
        m_links.device->Nam().SendBooleanSetting(on);
}

// The worker holds at its next job boundary while the user decides; false when the save goes on.
bool TulvarManageDialog::AskToStopWorker()
{
    m_worker->SetPaused(true);
    SendSaveSetting(false);
    // The amp resets store presets: they must not be called a query that changes nothing. Saving blocks to the
    // library only reads, as the fetches do.
    const auto operation = m_worker->GetOperation();
    const bool ampReset =
        operation == managerjobs::MANAGE_UPDATE_AMP_CHANNELS || operation == managerjobs::MANAGE_SOFT_RESET_AMPS;
    const auto question =
        ampReset ? Translated(72, "Amp Reset operation in progress.\nDo you want to stop operations and close now?")
        : operation >= managerjobs::MANAGE_EXPORT_PRESETS
            ? Translated(71, "Manage is querying the data necessary to complete the operation.\nNo changes are "
                             "being made to the Kestrel at this time.\n\nDo you want to stop operations and close "
                             "now?")
            : Translated(70, "Manage save operation in progress.\nCanceling now will not undo any operations that "
                             "have already been completed.\n\nDo you want to stop operations and close now?");
    if (m_links.prompts != nullptr
        && !m_links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, m_title, question, "OK", "Cancel", this,
                                         app::UiPrompts::Primary::First))
    {
        SendSaveSetting(true);
        m_worker->SetPaused(false);
        return false;
    }
    m_worker->signalThreadShouldExit();
    return true;
}

bool TulvarManageDialog::RenameSelected()
{
    if (m_list == nullptr || m_worker != nullptr)
        return false;
    const auto selected = SelectedLocations();
    if (selected.size() != 1)
        return false;
    if (IsLocationBlocked(selected[0]))
    {
        Warn(Translated(66, "Unable to rename User Cab.\nThe cabinet data is either EMPTY or has been marked for "
                            "deletion."));
        return false;
    }
    const auto cells = m_list->GetSelectedCells();
    if (cells.size() == 1)
        cells.getFirst()->StartRename();
    return true;
}

// A cab's name travels inside its image, so a renamed cab slot has its content read before a save rewrites it.
void TulvarManageDialog::CommitRename()
{
    auto& state = m_tabStates[(size_t) m_currentTab];
    const auto selected = m_list->GetSelectedIndices();
    for (const int index : selected)
    {
        const auto* item = m_list->ItemAt(index);
        auto* location = state.locations.Get(index);
        if (item == nullptr || location == nullptr || index >= static_cast<int>(state.entries.size()))
            continue;
        const auto name = item->name.trim();
        if (name == location->name)
            continue;
        location->name = name;
        location->flags |= managerjobs::LOCATION_NAME_CHANGED;
        state.entries[(size_t) index].name = name;
        ShowCellState(index, true);
        if (m_currentTab == 0 || selected.size() != 1)
            continue;
        state.operation.Arm(OP_RENAME);
        if (location->data.isEmpty() && (location->flags & managerjobs::LOCATION_CLEARED) == 0)
            state.operation.fetches.add(index);
        FetchAndComplete();
    }
    // The closed name editor leaves the keys to the list again.
    if (isVisible() && m_worker == nullptr)
        m_list->grabKeyboardFocus();
}

void TulvarManageDialog::ShowCellState(int index, bool pending)
{
    (pending ? m_pendingCells : m_savedCells).insert(index);
    (pending ? m_savedCells : m_pendingCells).erase(index);
    if (m_list == nullptr)
        return;
    const auto colour = pending ? m_skinValues.pendingColor : m_skinValues.savedColor;
    m_list->UpdateItem(index, [pending, colour](SLC_ITEM& item) {
        item.hasNumberColour = true;
        item.numberColour = colour;
        item.showImage = true;
        item.imageSize = kGlyphSize;
        item.image = MakeGlyph(pending, colour);
    });
}

void TulvarManageDialog::ClearCellState(int index)
{
    m_pendingCells.erase(index);
    m_savedCells.erase(index);
    if (m_list == nullptr)
        return;
    const auto colour = m_skinValues.numbersColor;
    m_list->UpdateItem(index, [colour](SLC_ITEM& item) {
        item.hasNumberColour = false;
        item.numberColour = colour;
        item.showImage = false;
        item.image.reset();
    });
}

bool TulvarManageDialog::ShowsUnchanged(int index) const
{
    return m_pendingCells.count(index) == 0 && m_savedCells.count(index) == 0;
}

bool TulvarManageDialog::ShowsPending(int index) const
{
    return m_pendingCells.count(index) != 0;
}

bool TulvarManageDialog::ShowsSaved(int index) const
{
    return m_savedCells.count(index) != 0;
}
}
