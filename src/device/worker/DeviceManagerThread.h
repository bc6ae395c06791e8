#pragma once
#include "comm/engine/ParamSetRequest.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/DumpRecords.h"
#include "device/CabBanks.h"
#include "device/DeviceJobResults.h"
#include "device/DeviceJobWorker.h"
#include "device/DeviceRecords.h"
#include "device/worker/PollSchedule.h"
#include "device/worker/PublishedPollState.h"
#include "device/WorkerJob.h"
#include "device/worker/WorkerJobLists.h"
#include "device/worker/WorkerLinks.h"
#include "device/worker/WorkerRequests.h"
#include "effects/EffectDefinitionSet.h"
#include "effects/library/BlockRecord.h"
#include <atomic>
#include <functional>

namespace device
{
// The background worker that runs one long device job: a job code and a 32-bit argument choose the
// job; every job makes its requests through the routines below, one transaction at a time.
// Inputs are handed over and outputs taken only while the thread is not running.
class DeviceManagerThread : public juce::Thread, public DeviceJobWorker
{
public:
    static constexpr juce::uint32 kRequestTimeoutMs = WorkerRequests::kRequestTimeoutMs;

    DeviceManagerThread(const WorkerLinks& links, const comm::FirmwareVersionInfo& facts,
                        const juce::String& name = {});
    // Signals the thread and waits for it: a worker is never deleted while it runs.
    ~DeviceManagerThread() override;
    // Signals a running job and waits for it to end. The most derived class calls it first in its
    // destructor: the running thread calls virtual functions, so it must end before any part is destroyed.
    void StopAndWait();

    // --- DeviceJobWorker ---
    void StartJob(juce::uint32 jobCode, juce::uint32 argument) override;
    bool IsRunning() const override { return isThreadRunning(); }
    bool Stop(int timeoutMs) override;
    juce::String GetProgressText() const override;
    bool Succeeded() const override { return !m_jobFailed.load(); }
    // The hand-over of the job's data and results, and what the polling job (job 1) publishes.
    DeviceJobInputs* Inputs() override { return &m_lists; }
    const DeviceJobResults* Results() const override { return &m_lists; }
    PolledStateSource* PolledState() override { return &m_published; }

    // Message thread, after the job has ended: swaps a definition set the job built aside into the
    // effect manager. Returns whether there was one.
    bool PublishResults();

    juce::uint32 GetJobCode() const { return m_jobCode; }
    juce::uint32 GetJobArgument() const { return m_jobArgument; }

    // --- device-specific operations ---
    virtual bool ShouldReadParam(juce::uint32 blockType, juce::uint32 paramIndex) const = 0;
    virtual void ReadAllCabNames(bool userBanks, bool scratchpad) = 0;
    virtual void ReadCabBankNames(juce::uint32 bank) = 0;

    // --- progress and failure, for job bodies ---
    void SetProgressText(const juce::String& text);
    // A job that could not do its work marks itself failed; the operation that started it then fails.
    void MarkJobFailed() { m_jobFailed.store(true); }

    // --- request routines (worker thread only) ---
    // Waits for the transaction to end, in steps of at most 20 ms; told to exit, withdraws or cancels it.
    // Returns the final state: 0 pending (null transaction, or given up while the engine holds it),
    // 1 complete, 2 failed or timed out, 3 cancelled.
    int WaitForReply(comm::SysExTransaction* transaction);
    bool QueryCurrentState(bool force);
    bool QueryBlockState(juce::uint32 effectId, BlockStateRecord& out);
    bool ChangePreset(juce::uint32 preset);
    bool QueryBlockChannel(juce::uint32 effectId, juce::uint32& channel);
    bool SetBlockChannel(juce::uint32 effectId, juce::uint32 channel);
    bool SavePreset(juce::uint32 preset);
    bool SendCommand(juce::uint32 arg1, juce::uint32 arg2, juce::uint32 command, float value);
    bool GetLayoutValue(juce::uint32 arg1, juce::uint32 arg2, juce::uint32& value);
    bool GetParamValue(juce::uint32 effectId, juce::uint32 paramId, float& value, juce::String& text);
    // Many reads at once, each answer in the records' order (see WorkerRequests::ExchangeCommands).
    std::vector<jobs::CommandReply> ExchangeCommands(const std::vector<comm::CommandRecord>& records);
    void SetSceneName(juce::uint32 scene, const juce::String& name);
    bool GetModifierId(juce::uint32 effectId, juce::uint32 paramId, juce::uint32& id);
    bool ReadBlockDump(juce::uint16 effectId, comm::BlockDumpImage& header, juce::MemoryBlock* buffer);
    bool SendMultiMessageAndWait(const juce::MemoryBlock& bytes);
    // Requests a dump and waits at most timeoutMs for it. On completion dump holds the request and its replies
    // and bytes every reply message in order; false when the request did not complete.
    bool RequestDump(const comm::DumpRequest& request, juce::uint32 timeoutMs, comm::CompletedDump& dump,
                     juce::MemoryBlock& bytes);
    // The effect ids 42 to 45 of the held current-state block, in cell order, each once.
    void GetOutputBlockIds(juce::Array<juce::uint32>& list) const;

    // The routine shared by the command requests: the outgoing record is filled by fill (arguments it
    // does not set keep their previous values) and sent; on completion the reply is decoded into the
    // codec's reply record. Returns true when the request completed with a reply of status 0.
    // fill runs on the worker's thread before the request goes out.
    bool RequestCommand(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill);
    // The same without decoding: true when the request completed; reply is then its first reply.
    bool RequestReply(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                      juce::MidiMessage& reply);
    // Sends the outgoing record as it is and returns the transaction's final state; onComplete sees the
    // ended transaction before it is freed.
    // onComplete runs on the worker's thread.
    int SendOutgoing(const std::function<void(const comm::SysExTransaction&)>& onComplete = {});
    // The command id for this worker's model: models 16 to 18 use the id, any other model 0.
    juce::uint32 ModelCommandId(juce::uint32 id) const;
    comm::SysExCodec& Codec() { return m_codec; }
    const comm::FirmwareVersionInfo& Facts() const { return m_facts; }
    const WorkerLinks& Links() const { return m_links; }

    // --- current-state cache ---
    bool IsStateHeld() const;
    RawPresetState GetHeldState() const;

    // The lists the jobs read and fill (job bodies on the worker thread, the owner only while stopped).
    WorkerJobLists& Lists() { return m_lists; }
    const WorkerJobLists& Lists() const { return m_lists; }

protected:
    void run() override;
    bool ShouldExit() const { return threadShouldExit(); }
    juce::int64 NowMs() const;

private:
    // Job bodies of the frame.
    void RunJob();
    void PollDeviceState();
    void PollBlockStates();
    void ReadBlockDefinitions();
    void ReadParamDefinition();
    void ReadPresetNames();
    void ReadPresetSceneNames();
    void ReadNamModelNames();
    bool RequestBlockStateOnce(juce::uint32 effectId, BlockStateRecord& out);
    // The parameter count of the block through which a block type is read; 0 when unknown.
    juce::uint32 DefinitionParamCount(int blockType, juce::uint32 effectId);
    void ReadDefinitions(effects::EffectDefinitionSet& set);
    void ReadValueStrings(effects::EffectDefinitionSet& set);
    void ReadDefinitionCabNames(effects::EffectDefinitionSet& set);
    // Requests value strings minimum to maximum of one parameter; append receives each decoded text.
    void ReadStringsOf(juce::uint32 effectId, juce::uint32 paramId, const effects::ParamInfo& info,
                       // append is called on the worker's thread.
                       const std::function<void(juce::uint32, juce::uint32, const juce::String&)>& append);

    WorkerLinks m_links;
    WorkerJobLists m_lists { *this };
    comm::SysExCodec m_codec;
    comm::FirmwareVersionInfo m_facts;
    WorkerRequests m_requests;
    juce::uint32 m_jobCode = 0;
    juce::uint32 m_jobArgument = 0;
    std::atomic<bool> m_jobFailed { false };
    std::unique_ptr<effects::EffectDefinitionSet> m_builtDefinitions;

    mutable juce::CriticalSection m_stateLock;
    bool m_stateHeld = false;
    RawPresetState m_state {};

    PublishedPollState m_published;
    PollSchedule m_pollSchedule;

    mutable juce::CriticalSection m_progressLock;
    juce::String m_progressText;
};
}
