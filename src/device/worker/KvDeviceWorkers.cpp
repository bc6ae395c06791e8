/*
 * Runs the polling worker and moves its results into the device manager. StartPollingWorker
 * replaces any earlier worker and starts the poll job; TakePolledState then tries to take the
 * latest publication, stores the block states under m_blockStateLock and passes a new preset state
 * on. The worker holds a pointer to this manager, so it must be stopped before the manager goes.
 */
#include "device/KvDeviceManager.h"
#include "device/worker/KvDeviceManagerThread.h"

namespace device
{
namespace
{
constexpr int kStopWorkerLimitMs = 4000;
}

KvDeviceManager::KvDeviceManager(const DeviceManagerLinks& links) : NexoDeviceManager(links) {}

KvDeviceManager::~KvDeviceManager()
{
    StopPollingWorker();
}

std::unique_ptr<DeviceJobWorker> KvDeviceManager::CreateDeviceThread(const juce::String& name)
{
    WorkerLinks links;
    links.engine = Links().engine;
    links.effects = Links().effects;
    links.deviceModel = this;
    links.clock = Links().clock;
    links.polling = m_pollingIntervals;
    auto facts = GetFirmware();
    facts.model = GetModelId();
    return std::make_unique<KvDeviceManagerThread>(links, facts, name);
}

void KvDeviceManager::StopPollingWorker()
{
    if (m_pollingWorker == nullptr)
        return;
    m_pollingWorker->Stop(kStopWorkerLimitMs);
    // The destructor waits for a worker that has not stopped yet; it is never deleted while running.
    m_pollingWorker.reset();
}

void KvDeviceManager::StartPollingWorker()
{
    StopPollingWorker();
    auto worker = CreateDeviceThread("PollingThread");
    // Valid because CreateDeviceThread makes a class derived from DeviceManagerThread; the cast
    // itself checks nothing.
    m_pollingWorker.reset(static_cast<DeviceManagerThread*>(worker.release()));
    // Makes the new worker's first valid publication count even if it equals the last state
    // polled.
    m_polledStateTaken = false;
    m_pollingWorker->StartJob(JOB_POLL_STATE, 0);
}

void KvDeviceManager::PausePolling(bool statePolling, bool blockPolling)
{
    if (m_pollingWorker == nullptr)
        return;
    m_pollingWorker->SetStatePollingPaused(statePolling);
    m_pollingWorker->SetBlockPollingPaused(blockPolling);
}

void KvDeviceManager::TakePolledState()
{
    if (m_pollingWorker == nullptr)
        return;
    if (!IsDeviceOnline())
    {
        StopPollingWorker();
        return;
    }
    bool valid = false;
    RawPresetState raw {};
    juce::Array<BlockStateRecord> blocks;
    if (!m_pollingWorker->TryTakePublication(valid, raw, blocks))
        return;
    {
        // Done ahead of the state checks, so block states are updated even when the preset state
        // is invalid or unchanged.
        const juce::ScopedLock lock(m_blockStateLock);
        m_polledBlockStates.swapWith(blocks);
    }
    if (!valid || (m_polledStateTaken && raw == m_lastPolledState))
        return;
    PresetStateBlock block;
    if (!PresetStateBlock::Parse(raw.data(), raw.size(), block))
        return;
    PresetStateBlock previous;
    // Read before TakePresetState hands the new block on, so that a change of preset number can be
    // seen.
    const bool hadPreset = GetCurrentPreset(previous);
    m_lastPolledState = raw;
    m_polledStateTaken = true;
    if (!hadPreset || previous.presetNumber != block.presetNumber)
        m_recentPresets.Add(block.presetNumber);
    TakePresetState(block);
}

juce::Array<BlockStateRecord> KvDeviceManager::GetPolledBlockStates() const
{
    const juce::ScopedLock lock(m_blockStateLock);
    return m_polledBlockStates;
}

void KvDeviceManager::OnWorkerEnded(DeviceJobWorker& worker)
{
    if (auto* deviceWorker = dynamic_cast<DeviceManagerThread*>(&worker))
        deviceWorker->PublishResults();
}
}
