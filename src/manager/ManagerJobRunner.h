#pragma once
#include "controls/graph/LUMProgressBar.h"
#include "manager/ManagerCells.h"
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
    // The window goes: the timer stops and the worker ends, the device let go when the window showed.
    void Shutdown(bool windowShown);

private:
    void AddSaveJobs(managerjobs::TulvarManageThread& worker);
    void timerCallback() override;
    void MarkFinishedJobs();
    void RecordRenamedColour(const managerjobs::MemoryLocationList& locations, int index);
    void SaveCreatedBlocks();
    void DropUnfinishedJobs();
    void EndWorker();

    ManagerSession& m_session;
    ManagerCells& m_cells;
    Hooks m_hooks;
    std::unique_ptr<managerjobs::TulvarManageThread> m_worker;
    LUMProgressBar m_progress;
};
}
