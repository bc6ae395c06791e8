#pragma once
#include "comm/wire/CommandRecord.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpRequests.h"
#include "device/worker/WorkerRequests.h"
#include "effects/layouts/VersionControl.h"
#include "effects/library/BlockRecord.h"
#include "managerjobs/ManageJob.h"
#include <juce_core/juce_core.h>

namespace comm
{
class MidiProcessing;
}
namespace device
{
class KvDeviceManager;
}
namespace effects
{
class EffectLayoutManager;
class EffectManager;
}

namespace managerjobs
{
// What a manager worker works with; none of it is owned. Without an engine no operation runs.
struct ManageLinks
{
    comm::MidiProcessing* engine = nullptr;
    device::KvDeviceManager* device = nullptr;
    // Tells which block parameters may carry a modifier.
    const effects::EffectManager* effects = nullptr;
    // Added to preset numbers where they are shown.
    int presetDisplayOffset = 0;
    // The amps' editor layouts and the connected firmware choose which settings of an amp channel survive its
    // reset; without layouts no amp channel is updated.
    const effects::EffectLayoutManager* layouts = nullptr;
    effects::FirmwareVersion firmware;
};

// The manager's worker: runs one bulk operation over its jobs against the device and ends. The window fills the
// jobs and the operation while the thread is stopped, starts it, reads progress and done marks while it runs, may
// pause it at the next job boundary or ask it to exit; every wait ends within 20 ms of an exit request.
class TulvarManageThread : public juce::Thread
{
public:
    static constexpr juce::uint32 kStoreTimeoutMs = 10000;
    static constexpr int kPausePollMs = 100;

    TulvarManageThread(const ManageLinks& links, juce::uint8 modelByte);
    // Asks a running operation to exit and waits for it: a running worker is never deleted.
    ~TulvarManageThread() override;

    // Only while the thread is not running.
    void ClearJobs();
    void AddJob(juce::uint32 listIndex, juce::uint32 location, const juce::MemoryBlock& data, bool rename,
                const juce::String& name);
    void AddEmptyJob(juce::uint32 listIndex, juce::uint32 location);
    void SetOperation(int operation);

    int GetOperation() const { return m_operation; }
    int GetJobCount() const { return m_jobs.size(); }
    // Whether the job of that list index has succeeded; read under the job lock.
    bool IsListIndexDone(juce::uint32 listIndex) const;
    // How many jobs have not succeeded (failed, refused by the device or never reached); read under the job lock.
    int CountUnfinishedJobs() const;
    // The content a fetch read for the job of that list index; only once the thread has ended. False when that
    // job did not succeed.
    bool GetFetchedData(juce::uint32 listIndex, juce::MemoryBlock& data) const;
    // The progress (0 to 1) and the status text of the job being worked on, read together.
    void GetProgress(double& progress, juce::String& status) const;
    // Holds the operation at the next job boundary until cleared.
    void SetPaused(bool paused);
    bool IsPaused() const;
    // The library records operation 9 made, in the order made; only once the thread has ended.
    std::vector<std::unique_ptr<effects::BlockRecord>> TakeCreatedBlocks();

protected:
    // Operation 8, the device's own per-preset job; this worker has none.
    virtual void RunPresetJob() {}

    void Publish(double progress, const juce::String& status);
    void WaitWhilePaused();
    // The head of every job over a stored preset: waits while paused, then makes the job's preset the current
    // one. Null when the worker is to exit; otherwise the job, current telling whether its preset now is.
    MANAGE_JOB* StartPresetJob(int index, bool& current);
    void MarkDone(MANAGE_JOB& job);
    int JobCount() const { return m_jobs.size(); }
    MANAGE_JOB* JobAt(int index) const { return m_jobs[index]; }
    const ManageLinks& Links() const { return m_links; }
    device::WorkerRequests& Requests() { return m_requests; }
    comm::SysExCodec& Codec() { return m_codec; }
    // The amp blocks (AMP 1, AMP 2) the current preset's grid holds, from its state record; false when it could
    // not be read. The device refuses to select the channels of an amp the preset does not hold.
    bool ReadPresetAmps(std::vector<juce::uint32>& amps);
    // The block's current channel and its number of channels.
    bool QueryChannels(juce::uint32 effectId, juce::uint32& current, int& count);
    bool SetChannel(juce::uint32 effectId, juce::uint32 channel);
    juce::String AmpChannelStatus(const char* action, const MANAGE_JOB& job, juce::uint32 ampEffectId,
                                  int channel) const;

    static constexpr juce::uint32 kFirstAmp = 58;

private:
    void run() override;
    void WritePresets();
    void WriteCabs();
    void WriteNamModels();
    bool WritePresetJob(MANAGE_JOB& job, double base, double step, const juce::String& status);
    bool WriteCabJob(MANAGE_JOB& job, bool useEraseRequest, double base, double step, const juce::String& status);
    bool WriteNamJob(MANAGE_JOB& job, double base, double step, const juce::String& status);
    void FetchPresets();
    void FetchCabs();
    void FetchNamModels();
    void ExportPresetBlocks();
    void UpdateAmpChannels();
    bool UpdateAmp(juce::uint32 ampEffectId, const MANAGE_JOB& job, double progress);
    bool UpdateAmpChannel(juce::uint32 ampEffectId);
    // The model byte the engine frames the connected device's requests with.
    juce::uint8 EngineModel() const;
    // Sends a dump request and collects its replies into data when collect accepts them.
    bool FetchDump(const comm::DumpRequest& request, const std::function<bool(const comm::CompletedDump&)>& accept,
                   juce::MemoryBlock& data);
    bool SendClearCab(juce::uint32 bank, juce::uint32 slot);
    bool SendPresetName(const juce::String& name);
    void ReadBackPresetName(MANAGE_JOB& job);
    void ReadBackCabName(juce::uint32 bank, juce::uint32 slot, juce::uint32 location);
    void ReadBackNamMetadata(juce::uint32 location);

    ManageLinks m_links;
    juce::uint8 m_modelByte;
    comm::SysExCodec m_codec;
    device::WorkerRequests m_requests;
    int m_operation = MANAGE_NONE;
    juce::OwnedArray<MANAGE_JOB> m_jobs;
    juce::CriticalSection m_jobLock;
    double m_progress = 0.0;
    juce::String m_statusText;
    juce::CriticalSection m_statusLock;
    bool m_paused = false;
    juce::CriticalSection m_pauseLock;
    std::vector<std::unique_ptr<effects::BlockRecord>> m_createdBlocks;
};
}
