#pragma once
#include "controls/graph/LUMProgressBar.h"
#include "manager/ManagerCells.h"
#include "manager/SaveOutcome.h"
#include "managerjobs/TulvarManageThread.h"
#include <functional>
#include <memory>

namespace manager
{
// The manager window's worker: the save of the pending slots, the reads operations need first and the preset jobs
// (amp resets, blocks to the library). One runs at a time behind the progress bar; a timer follows it, marks the
// slots saved as their jobs finish and ends it. While it runs the device holds still (device setting 114) and the
// window's controls are disabled. Message thread only.
class ManagerJobRunner : private juce::Timer
{
public:
    struct Hooks
    {
        // Makes the worker of every job; the device's own window makes the device's worker.
        std::function<std::unique_ptr<managerjobs::TulvarManageThread>()> makeWorker;
        // Enables or disables the window's controls.
        std::function<void(bool)> enableControls;
        // A worker that read slots for an operation has ended: the operation takes what it read.
        std::function<void()> takeFetched;
    };

    ManagerJobRunner(ManagerSession& session, ManagerCells& cells, Hooks hooks);
    ~ManagerJobRunner() override;

    // The worker while one exists.
    const managerjobs::TulvarManageThread* GetWorker() const { return m_worker.get(); }
    bool IsBusy() const { return m_worker != nullptr; }
    LUMProgressBar& GetProgressBar() { return m_progress; }

    // SAVE: the pending slots of the current tab are written by a worker behind the progress bar; the timer marks
    // them saved as their jobs finish.
    void CommitChanges();
    // A new worker, without jobs, for the caller to queue its jobs on before Run.
    managerjobs::TulvarManageThread& Begin();
    // Starts the worker begun on the operation.
    void Run(int operation);
    // Device setting 114: the device holds still while the manager writes.
    void SendSaveSetting(bool on);
    // CLOSE while a worker runs: it is paused for the stop question; stopping lets it end at its next wait. False
    // when the user lets it go on.
    bool AskToStopWorker();
    // The port went away while a worker runs: it ends at its next wait, asking nothing. A save then tells the
    // player what it stored, and the slots it did not store stay pending.
    void StopForLostDevice();
    // The last worker ended because the port went away, and the player was told so.
    bool EndedByLostDevice() const { return m_deviceLost && m_worker == nullptr; }
    // The window shows again: a later loss of the port is told afresh.
    void ForgetLostDevice()
    {
        if (m_worker == nullptr)
            m_deviceLost = false;
    }
    // The window goes: the timer stops and the worker ends, the device let go when the window showed.
    void Shutdown(bool windowShown);

private:
    void AddSaveJobs(managerjobs::TulvarManageThread& worker);
    void timerCallback() override;
    void MarkFinishedJobs();
    void RecordRenamedColour(const managerjobs::MemoryLocationList& locations, int index);
    void SaveCreatedBlocks();
    void DropUnfinishedJobs();
    // Which of the slots the save queued the device stored.
    SaveOutcome TakeSaveOutcome();
    // After a save that did not store every slot: how far it got, in the player's words.
    void ReportShortSave(const SaveOutcome& outcome);
    void EndWorker();

    ManagerSession& m_session;
    ManagerCells& m_cells;
    Hooks m_hooks;
    std::unique_ptr<managerjobs::TulvarManageThread> m_worker;
    // The slots the running save queued, in list order.
    juce::Array<int> m_queued;
    // The worker was stopped, or found itself cut off, because the port went away.
    bool m_deviceLost = false;
    LUMProgressBar m_progress;
};
}
