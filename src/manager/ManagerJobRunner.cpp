#include "manager/ManagerJobRunner.h"
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "device/NexoDeviceManager.h"
#include "effects/library/BlockLibraryManager.h"
#include "ir/CabImage.h"
#include "picker/PickerColorStore.h"

namespace manager
{
namespace
{
constexpr int kJobTimerMs = 33;

bool IsSaveOperation(int operation)
{
    return operation == managerjobs::MANAGE_WRITE_PRESETS || operation == managerjobs::MANAGE_WRITE_CABS
           || operation == managerjobs::MANAGE_WRITE_NAM_MODELS;
}

// What the player reads when SAVE ended with slots the device did not take: they stay pending for another SAVE.
juce::String NotSavedText(int tab, int count)
{
    const bool one = count == 1;
    const juce::String item = tab == 0 ? "preset" : tab == 3 ? "NAM model" : "cab";
    return juce::String(count) + " " + item + (one ? " was" : "s were") + " not saved: the Kestrel did not accept "
           + (one ? "it. It stays" : "them. They stay") + " marked as changed; press SAVE to try again.";
}
}

ManagerJobRunner::ManagerJobRunner(ManagerSession& session, ManagerCells& cells, Hooks hooks)
    : m_session(session), m_cells(cells), m_hooks(std::move(hooks))
{
}

ManagerJobRunner::~ManagerJobRunner()
{
    stopTimer();
}

void ManagerJobRunner::Shutdown(bool windowShown)
{
    stopTimer();
    if (windowShown && m_worker != nullptr)
        SendSaveSetting(false);
    m_worker.reset();
}

void ManagerJobRunner::CommitChanges()
{
    auto& state = m_session.Current();
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    if (pending.isEmpty())
    {
        m_session.ShowMessage(m_session.Translated(62));
        return;
    }
    if (m_worker != nullptr)
        return;
    auto* settings = m_session.links.settings;
    auto* prompts = m_session.links.prompts;
    if ((settings == nullptr || settings->m_promptManagerSave) && prompts != nullptr)
    {
        bool dontShowAgain = false;
        if (!prompts->AskOkCancelWithToggle(app::UiPrompts::Icon::Warning, m_session.title, m_session.Translated(60),
                                            m_session.Translated(61), dontShowAgain, &m_session.window,
                                            app::UiPrompts::Primary::First))
            return;
        if (dontShowAgain && settings != nullptr)
            settings->m_promptManagerSave = false;
    }
    AddSaveJobs(Begin());
    const int tab = m_session.currentTab;
    Run(tab == 0   ? managerjobs::MANAGE_WRITE_PRESETS
        : tab == 3 ? managerjobs::MANAGE_WRITE_NAM_MODELS
                   : managerjobs::MANAGE_WRITE_CABS);
}

managerjobs::TulvarManageThread& ManagerJobRunner::Begin()
{
    m_worker = m_hooks.makeWorker();
    m_worker->ClearJobs();
    m_queued.clearQuick();
    m_deviceLost = false;
    return *m_worker;
}

void ManagerJobRunner::Run(int operation)
{
    SendSaveSetting(true);
    startTimer(kJobTimerMs);
    m_worker->SetOperation(operation);
    m_hooks.enableControls(false);
    m_worker->startThread();
}

// One job per pending slot, in list order. Cab names travel inside the image; preset and NAM names as a rename.
void ManagerJobRunner::AddSaveJobs(managerjobs::TulvarManageThread& worker)
{
    auto& state = m_session.Current();
    const int tab = m_session.currentTab;
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    const bool cabTab = m_session.IsCabTab();
    for (const int index : pending)
    {
        const auto* location = state.locations.Get(index);
        if (location == nullptr || index >= static_cast<int>(state.entries.size()))
            continue;
        const auto slotFlags = state.locations.ReadFlags(index);
        const bool renamed = (slotFlags & managerjobs::LOCATION_NAME_CHANGED) != 0;
        const bool cleared =
            (slotFlags & managerjobs::LOCATION_CLEARED) != 0 || (tab != 0 && m_cells.IsLocationBlocked(index));
        auto data = cleared ? state.emptyImage : location->data;
        if (cabTab && renamed && data.getSize() >= ir::kCabHeaderBytes)
            ir::SetCabIrName(static_cast<uint8_t*>(data.getData()), location->name);
        m_queued.add(index);
        worker.AddJob(static_cast<juce::uint32>(index),
                      static_cast<juce::uint32>(state.entries[(size_t) index].location), data, !cabTab && renamed,
                      location->name);
    }
}

void ManagerJobRunner::timerCallback()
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
        m_hooks.enableControls(false);
        double fraction = 0.0;
        juce::String status;
        m_worker->GetProgress(fraction, status);
        m_progress.progressValue = fraction;
        m_progress.SetText(status);
        m_progress.setVisible(true);
        return;
    }
    // What was fetched is saved through a file chooser, whose modal loop would run this timer again and end the
    // worker under this call: the timer stops first, and a hook that ends the worker itself ends this call.
    stopTimer();
    if (fetch)
        m_hooks.takeFetched();
    if (operation == managerjobs::MANAGE_EXPORT_PRESET_BLOCKS)
        SaveCreatedBlocks();
    if (m_worker == nullptr)
        return;
    // A save the player stopped leaves its unwritten slots pending without a word: the player chose it.
    const auto* engine = m_session.links.engine;
    m_deviceLost = m_deviceLost || (engine != nullptr && !engine->IsConnected());
    const bool stoppedByPlayer = m_worker->threadShouldExit() && !m_deviceLost;
    const auto outcome = IsSaveOperation(operation) ? TakeSaveOutcome() : SaveOutcome {};
    EndWorker();
    if (!stoppedByPlayer && !outcome.notStored.isEmpty())
        ReportShortSave(outcome);
}

SaveOutcome ManagerJobRunner::TakeSaveOutcome()
{
    SaveOutcome outcome;
    const auto& entries = m_session.Current().entries;
    for (const int index : m_queued)
    {
        const auto number =
            index < static_cast<int>(entries.size()) ? entries[(size_t) index].numberText.trim() : juce::String(index);
        (m_worker->IsListIndexDone(static_cast<juce::uint32>(index)) ? outcome.stored : outcome.notStored).add(number);
    }
    m_queued.clearQuick();
    return outcome;
}

void ManagerJobRunner::ReportShortSave(const SaveOutcome& outcome)
{
    const int tab = m_session.currentTab;
    const auto stored = StoredText(m_session.Translated(131), tab, outcome);
    if (m_deviceLost)
        m_session.Warn(DeviceLostText(m_session.Translated(132), stored, outcome));
    else
        m_session.Warn(stored + " " + NotSavedText(tab, outcome.notStored.size()));
}

// A renamed slot keeps its colour: the colour is filed under the saved name, where the lists look it up.
void ManagerJobRunner::RecordRenamedColour(const managerjobs::MemoryLocationList& locations, int index)
{
    const auto* location = locations.Get(index);
    auto* settings = m_session.links.settings;
    if (settings == nullptr || location == nullptr
        || (locations.ReadFlags(index) & managerjobs::LOCATION_NAME_CHANGED) == 0 || !location->hasColour
        || location->colour == 0)
        return;
    picker::AssignColour(settings->m_colorAssignments, ColourKindOfTab(m_session.currentTab), location->name,
                         location->colour);
}

// Slots whose jobs succeeded are no longer pending: they show as saved.
void ManagerJobRunner::MarkFinishedJobs()
{
    auto& state = m_session.Current();
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    for (const int index : pending)
    {
        if (!m_worker->IsListIndexDone(static_cast<juce::uint32>(index)))
            continue;
        RecordRenamedColour(state.locations, index);
        state.locations.MarkSaved(index);
        m_cells.ShowCellState(index, false);
        state.listWritten = true;
    }
}

// The blocks the worker read join the library and are written, each as its own file.
void ManagerJobRunner::SaveCreatedBlocks()
{
    auto blocks = m_worker->TakeCreatedBlocks();
    auto* library = m_session.links.library;
    if (library == nullptr)
        return;
    for (auto& block : blocks)
        library->AddBlock(std::move(block));
    library->SaveModifiedBlocks();
}

// A slot queued for a job that did not finish (it failed, or the worker was stopped) keeps only the changes it had
// before: a queued mark left behind would count as pending and refuse every later job.
void ManagerJobRunner::DropUnfinishedJobs()
{
    auto& state = m_session.Current();
    juce::Array<int> pending;
    state.locations.GetPendingIndices(pending);
    for (const int index : pending)
        if (state.locations.DropQueuedJob(index) == 0)
            m_cells.ClearCellState(index);
}

void ManagerJobRunner::EndWorker()
{
    DropUnfinishedJobs();
    stopTimer();
    m_hooks.enableControls(true);
    SendSaveSetting(false);
    m_worker.reset();
    m_progress.progressValue = 0.0;
    m_progress.SetText({});
    m_progress.setVisible(false);
    // Disabling the controls took the focus from the list; the keys go back to it.
    if (m_session.window.isVisible() && m_session.list != nullptr)
        m_session.list->grabKeyboardFocus();
}

// The setting exists from firmware 1.14 on; the device model sends it only there.
void ManagerJobRunner::SendSaveSetting(bool on)
{
    const auto& links = m_session.links;
    if (links.device != nullptr && (links.engine == nullptr || links.engine->IsConnected()))
        links.device->Nam().SendBooleanSetting(on);
}

// The worker holds at its next job boundary while the user decides; false when the save goes on.
bool ManagerJobRunner::AskToStopWorker()
{
    m_worker->SetPaused(true);
    SendSaveSetting(false);
    // The amp resets store presets: they must not be called a query that changes nothing. Saving blocks to the
    // library has its own question: it is neither an amp reset nor a query the window is waiting on.
    const auto operation = m_worker->GetOperation();
    const bool ampReset =
        operation == managerjobs::MANAGE_UPDATE_AMP_CHANNELS || operation == managerjobs::MANAGE_SOFT_RESET_AMPS;
    const auto question = ampReset                                                ? m_session.Translated(72)
                          : operation == managerjobs::MANAGE_EXPORT_PRESET_BLOCKS ? m_session.Translated(73)
                          : operation >= managerjobs::MANAGE_EXPORT_PRESETS       ? m_session.Translated(71)
                                                                                  : m_session.Translated(70);
    if (m_session.links.prompts != nullptr && !m_session.Ask(question))
    {
        SendSaveSetting(true);
        m_worker->SetPaused(false);
        return false;
    }
    m_worker->signalThreadShouldExit();
    return true;
}

void ManagerJobRunner::StopForLostDevice()
{
    m_deviceLost = true;
    m_worker->SetPaused(false);
    m_worker->signalThreadShouldExit();
}
}
