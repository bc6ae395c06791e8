#include "device/DeviceWorkers.h"
#include "device/WorkerJob.h"

namespace device
{
namespace
{
constexpr int kBundleWorkerStopMs = 11000;
constexpr int kPollingWorkerStopMs = 4000;
}

void DeviceWorkers::StartPolling(bool paused)
{
    if (m_pollingWorker != nullptr && !m_pollingWorker->Stop(kPollingWorkerStopMs))
        return; // a worker that has not stopped is never deleted
    auto worker = m_hooks.createWorker("PollingThread");
    if (auto* source = worker != nullptr ? worker->PolledState() : nullptr)
        source->SetPollingPaused(paused, paused);
    if (worker != nullptr && !worker->IsRunning())
        worker->StartJob(JOB_POLL_STATE, 0);
    m_pollingWorker = std::move(worker);
}

void DeviceWorkers::PausePolling(bool paused)
{
    if (auto* source = PolledState())
        source->SetPollingPaused(paused, paused);
}

void DeviceWorkers::StopPolling(int timeoutMs)
{
    if (m_pollingWorker != nullptr)
        m_pollingWorker->Stop(timeoutMs);
}

PolledStateSource* DeviceWorkers::PolledState() const
{
    return m_pollingWorker != nullptr ? m_pollingWorker->PolledState() : nullptr;
}

void DeviceWorkers::RunJobStep(PresetStateMachine& op, juce::uint32 jobCode, juce::uint32 argument,
                               const std::function<void()>& takeResults,
                               const std::function<void(DeviceJobInputs&)>& giveData)
{
    if (m_jobWorker == nullptr)
    {
        if (op.m_busy)
        {
            op.m_busy = false;
            return;
        }
        m_jobWorker = m_hooks.createWorker({});
        if (m_jobWorker == nullptr)
            return;
        if (giveData)
            if (auto* inputs = m_jobWorker->Inputs())
                giveData(*inputs);
        m_jobWorker->StartJob(jobCode, argument);
    }
    if (m_jobWorker->IsRunning())
    {
        op.m_waitMessage = m_jobWorker->GetProgressText();
        op.m_busy = true;
        return;
    }
    m_hooks.workerEnded(*m_jobWorker);
    const bool succeeded = m_jobWorker->Succeeded();
    if (succeeded && takeResults)
        takeResults();
    op.m_busy = false;
    m_jobWorker.reset();
    if (!succeeded)
        op.Finish(app::kStateMachineFailed);
}

const DeviceJobResults* DeviceWorkers::JobResults() const
{
    const auto* worker = m_jobWorker.get();
    return worker != nullptr && !worker->IsRunning() ? worker->Results() : nullptr;
}

WorkerStop DeviceWorkers::StopJobWorker(int timeoutMs)
{
    if (m_jobWorker == nullptr)
        return WorkerStop::NoWorker;
    if (!m_jobWorker->Stop(timeoutMs))
        return WorkerStop::StillRunning; // a running thread is never deleted
    m_jobWorker.reset();
    return WorkerStop::Stopped;
}

bool DeviceWorkers::RunBundleStep(PresetStateMachine& op, bool import)
{
    if (m_bundleWorker == nullptr)
    {
        if (op.m_busy)
        {
            op.m_busy = false;
            return true;
        }
        m_bundleWorker = m_hooks.createBundleWorker();
        if (m_bundleWorker == nullptr)
            return false;
        if (import)
            m_bundleWorker->StartImport();
        else
            m_bundleWorker->StartExport();
    }
    if (m_bundleWorker->IsRunning())
    {
        op.m_waitMessage = m_bundleWorker->GetProgressText();
        op.m_busy = true;
        return true;
    }
    m_bundleWorker->Finish();
    m_bundleWorker.reset();
    op.m_busy = false;
    return true;
}

void DeviceWorkers::StopBundleWorker()
{
    if (m_bundleWorker != nullptr && m_bundleWorker->Stop(kBundleWorkerStopMs))
        m_bundleWorker.reset();
}

void DeviceWorkers::StopAll(int timeoutMs)
{
    StopPolling(timeoutMs);
    if (m_jobWorker != nullptr)
        m_jobWorker->Stop(timeoutMs);
    StopBundleWorker();
}
}
