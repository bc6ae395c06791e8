/*
 * Runs one device job per thread start: StartJob stores the code and argument, run sets the first
 * progress text, and RunJob picks the job body from the code. Stopping is cooperative: Stop raises
 * the exit flag, and the job ends when its body next checks it. Progress text and held preset
 * state are shared between threads, each behind its own lock, and the failure flag is atomic. The
 * job code and argument have no lock because they are written only while the thread is stopped.
 */
#include "device/worker/DeviceManagerThread.h"
#include "comm/wire/BlockTypeIds.h"
#include "device/worker/EditingJobDispatch.h"

namespace device
{
DeviceManagerThread::DeviceManagerThread(const WorkerLinks& links, const comm::FirmwareVersionInfo& facts,
                                         const juce::String& name)
    : juce::Thread(name.isEmpty() ? juce::String("DeviceManagerThread") : name), m_links(links), m_facts(facts),
      m_requests(*this, links.engine, m_codec)
{
    m_codec.model = facts.model;
}

DeviceManagerThread::~DeviceManagerThread()
{
    StopAndWait();
}

void DeviceManagerThread::StopAndWait()
{
    // Every wait of a job is bounded, so the thread ends soon after the signal.
    DeviceManagerThread::Stop(-1);
}

void DeviceManagerThread::StartJob(juce::uint32 jobCode, juce::uint32 argument)
{
    // A start during a running job is dropped, leaving that job's code, argument and failure flag
    // as they are.
    if (isThreadRunning())
        return;
    m_jobCode = jobCode;
    m_jobArgument = argument;
    // Reset before the thread starts, so a failure marked early in the new job is not wiped out.
    m_jobFailed.store(false);
    startThread();
}

bool DeviceManagerThread::Stop(int timeoutMs)
{
    signalThreadShouldExit();
    // Wakes a thread that sleeps in wait(), which then sees the exit flag without sitting out its
    // timeout.
    notify();
    return waitForThreadToExit(timeoutMs);
}

juce::String DeviceManagerThread::GetProgressText() const
{
    // An ended job's last text stays in m_progressText, so it is hidden here once the thread has
    // stopped.
    if (!isThreadRunning())
        return {};
    const juce::ScopedLock lock(m_progressLock);
    return m_progressText;
}

void DeviceManagerThread::SetProgressText(const juce::String& text)
{
    const juce::ScopedLock lock(m_progressLock);
    m_progressText = text;
}

juce::int64 DeviceManagerThread::NowMs() const
{
    // A clock passed in the links replaces the system clock.
    return (m_links.clock != nullptr ? *m_links.clock : app::Clock::System()).NowMs();
}

void DeviceManagerThread::run()
{
    if (m_links.engine == nullptr)
        return;
    SetProgressText("Initializing...");
    RunJob();
}

void DeviceManagerThread::RunJob()
{
    switch (m_jobCode)
    {
        case JOB_POLL_STATE: PollDeviceState(); return;
        case JOB_READ_DEFINITIONS: ReadBlockDefinitions(); return;
        case JOB_READ_ONE_DEFINITION: ReadParamDefinition(); return;
        case JOB_READ_PRESET_NAMES: ReadPresetNames(); return;
        case JOB_READ_CAB_NAMES:
            if (m_jobArgument == kCabJobScratchpadOnly)
                ReadAllCabNames(false, true);
            else if (m_jobArgument == kCabJobUserAndScratchpad)
                ReadAllCabNames(true, true);
            else
            {
                // The single-bank read starts from an empty list here; in the two branches above,
                // clearing is left to ReadAllCabNames.
                m_lists.m_cabList.clearQuick();
                ReadCabBankNames(m_jobArgument);
            }
            return;
        case JOB_READ_PRESET_SCENE_NAMES: ReadPresetSceneNames(); return;
        case JOB_READ_NAM_NAMES: ReadNamModelNames(); return;
        default: break;
    }
    // The range test comes first, so the dispatcher sees editing codes only; its false result
    // becomes the job's failure flag.
    if (m_jobCode >= JOB_FIRST_EDITING && m_jobCode <= JOB_LAST_EDITING
        && !RunEditingJob(*this, m_jobCode, m_jobArgument))
        MarkJobFailed();
}

// ---------------------------------------------------------------- current-state cache

bool DeviceManagerThread::IsStateHeld() const
{
    const juce::ScopedLock lock(m_stateLock);
    return m_stateHeld;
}

RawPresetState DeviceManagerThread::GetHeldState() const
{
    const juce::ScopedLock lock(m_stateLock);
    // Returns a copy made under the lock, so the caller can read it while the worker goes on.
    return m_state;
}

void DeviceManagerThread::GetOutputBlockIds(juce::Array<juce::uint32>& list) const
{
    // Held through the parse as well, so the flag and the bytes belong to the same state. The list
    // is cleared first and stays empty when no state is held or the bytes do not parse.
    const juce::ScopedLock lock(m_stateLock);
    list.clearQuick();
    if (!m_stateHeld)
        return;
    PresetStateBlock block;
    if (!PresetStateBlock::Parse(m_state.data(), m_state.size(), block))
        return;
    for (const auto& cell : block.cells)
        if (cell.effectId >= kestrel::kEffectIdOutput1 && cell.effectId <= kestrel::kEffectIdOutput4)
            list.addIfNotAlreadyThere(cell.effectId);
}
}
