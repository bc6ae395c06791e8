#include "managerjobs/TulvarManageThread.h"

namespace managerjobs
{
TulvarManageThread::TulvarManageThread(const ManageLinks& links, juce::uint8 modelByte)
    : juce::Thread("TulvarManageThread"), m_links(links), m_modelByte(modelByte),
      m_requests(*this, links.engine, m_codec)
{
    m_codec.model = modelByte;
}

// Every wait of an operation is sliced and checks the exit request, so the thread ends soon after the signal.
TulvarManageThread::~TulvarManageThread()
{
    signalThreadShouldExit();
    waitForThreadToExit(-1);
}

void TulvarManageThread::ClearJobs()
{
    if (!isThreadRunning())
        m_jobs.clear();
}

void TulvarManageThread::AddJob(juce::uint32 listIndex, juce::uint32 location, const juce::MemoryBlock& data,
                                bool rename, const juce::String& name)
{
    if (isThreadRunning())
        return;
    auto* job = m_jobs.add(new MANAGE_JOB());
    job->listIndex = listIndex;
    job->location = location;
    if (!data.isEmpty())
        job->data = data;
    job->rename = rename ? 1 : 0;
    job->name = name;
}

void TulvarManageThread::AddEmptyJob(juce::uint32 listIndex, juce::uint32 location)
{
    AddJob(listIndex, location, {}, false, {});
}

void TulvarManageThread::SetOperation(int operation)
{
    if (!isThreadRunning())
        m_operation = operation;
}

bool TulvarManageThread::IsListIndexDone(juce::uint32 listIndex) const
{
    const juce::ScopedLock hold(m_jobLock);
    for (const auto* job : m_jobs)
        if (job->listIndex == listIndex)
            return job->done != 0;
    return false;
}

int TulvarManageThread::CountUnfinishedJobs() const
{
    const juce::ScopedLock hold(m_jobLock);
    int count = 0;
    for (const auto* job : m_jobs)
        if (job->done == 0)
            ++count;
    return count;
}

bool TulvarManageThread::GetFetchedData(juce::uint32 listIndex, juce::MemoryBlock& data) const
{
    if (isThreadRunning())
        return false;
    for (const auto* job : m_jobs)
        if (job->listIndex == listIndex && job->done != 0)
        {
            data = job->data;
            return true;
        }
    return false;
}

void TulvarManageThread::GetProgress(double& progress, juce::String& status) const
{
    const juce::ScopedLock hold(m_statusLock);
    progress = m_progress;
    status = m_statusText;
}

void TulvarManageThread::SetPaused(bool paused)
{
    const juce::ScopedLock hold(m_pauseLock);
    m_paused = paused;
}

bool TulvarManageThread::IsPaused() const
{
    const juce::ScopedLock hold(m_pauseLock);
    return m_paused;
}

void TulvarManageThread::Publish(double progress, const juce::String& status)
{
    const juce::ScopedLock hold(m_statusLock);
    m_progress = progress;
    m_statusText = status;
}

void TulvarManageThread::WaitWhilePaused()
{
    while (IsPaused() && !threadShouldExit())
        wait(kPausePollMs);
}

MANAGE_JOB* TulvarManageThread::StartPresetJob(int index, bool& current)
{
    jassert(juce::isPositiveAndBelow(index, m_jobs.size()));
    WaitWhilePaused();
    if (threadShouldExit())
        return nullptr;
    auto* job = m_jobs[index];
    current = m_requests.ChangePreset(job->location) && !threadShouldExit();
    return job;
}

void TulvarManageThread::MarkDone(MANAGE_JOB& job)
{
    const juce::ScopedLock hold(m_jobLock);
    job.done = 1;
}

void TulvarManageThread::run()
{
    Publish(0.0, {});
    if (m_links.engine == nullptr)
        return;
    switch (m_operation)
    {
        case MANAGE_WRITE_PRESETS: WritePresets(); break;
        case MANAGE_WRITE_CABS: WriteCabs(); break;
        case MANAGE_WRITE_NAM_MODELS: WriteNamModels(); break;
        case MANAGE_EXPORT_PRESETS: FetchPresets(); break;
        case MANAGE_EXPORT_CABS: FetchCabs(); break;
        case MANAGE_EXPORT_NAM_MODELS: FetchNamModels(); break;
        case MANAGE_UPDATE_AMP_CHANNELS: UpdateAmpChannels(); break;
        case MANAGE_SOFT_RESET_AMPS: RunPresetJob(); break;
        case MANAGE_EXPORT_PRESET_BLOCKS: ExportPresetBlocks(); break;
        default: break;
    }
}
}
