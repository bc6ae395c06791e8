#pragma once
#include "device/BundleWorker.h"
#include "device/DeviceJobResults.h"
#include "device/DeviceJobWorker.h"
#include "device/OperationRunner.h"
#include "device/PolledStateSource.h"
#include <functional>
#include <memory>

namespace device
{
// How the device model makes its workers and hears that a job worker has ended.
struct DeviceWorkerHooks
{
    // A job worker (a name gives the polling worker); null when the model runs no workers.
    std::function<std::unique_ptr<DeviceJobWorker>(const juce::String& name)> createWorker;
    // On the message thread when a job worker has ended, before its results are taken and it is deleted.
    std::function<void(DeviceJobWorker&)> workerEnded;
    // The worker of the bundle steps; null when bundles cannot be handled.
    std::function<std::unique_ptr<BundleWorker>()> createBundleWorker;
};

// The device model's background workers: the polling worker that publishes the current state, the job worker
// of the operation step that runs a long job, and the bundle worker. A worker is deleted only once it has
// stopped. Message thread.
class DeviceWorkers
{
public:
    explicit DeviceWorkers(DeviceWorkerHooks hooks) : m_hooks(std::move(hooks)) {}

    // Replaces the polling worker by a new one that starts polling, paused as asked; a worker that does not
    // stop within 4000 ms is kept and no new one starts.
    void StartPolling(bool paused);
    // Pauses or resumes the polling worker's polls; a worker without polls is left alone.
    void PausePolling(bool paused);
    void StopPolling(int timeoutMs);
    // What the polling worker publishes; null without one.
    PolledStateSource* PolledState() const;

    // Starts the job on a new worker (handing it its data first), holds the operation while it runs, then
    // takes its results (only when it finished its work) and lets the operation advance; a job that failed
    // fails the operation. takeResults and giveData run on the message thread: giveData before the job
    // starts, takeResults after it ended.
    void RunJobStep(PresetStateMachine& op, juce::uint32 jobCode, juce::uint32 argument,
                    const std::function<void()>& takeResults = {},
                    const std::function<void(DeviceJobInputs&)>& giveData = {});
    DeviceJobWorker* JobWorker() const { return m_jobWorker.get(); }
    // The results of the job worker once it has ended; null while it runs or without one.
    const DeviceJobResults* JobResults() const;
    // Asks the job worker to stop, waiting at most timeoutMs; deletes it only once it has stopped.
    WorkerStop StopJobWorker(int timeoutMs);

    // Runs the bundle worker for the bundle step; false, with nothing started, when there is none to run.
    bool RunBundleStep(PresetStateMachine& op, bool import);
    // Asks a running bundle worker to stop and waits for it, longer than one of its dump waits.
    void StopBundleWorker();

    // Tells the polling and job workers to stop, waiting up to timeoutMs for each (-1: until they have), and
    // the bundle worker as StopBundleWorker does.
    void StopAll(int timeoutMs);

private:
    DeviceWorkerHooks m_hooks;
    std::unique_ptr<DeviceJobWorker> m_jobWorker;
    std::unique_ptr<DeviceJobWorker> m_pollingWorker;
    std::unique_ptr<BundleWorker> m_bundleWorker;
};
}
