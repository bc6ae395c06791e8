#pragma once
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "comm/engine/CommContext.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "comm/wire/DumpRecords.h"
#include "device/DeviceJobWorker.h"
#include "device/DeviceOperation.h"
#include "device/DeviceRecords.h"
#include "device/PresetStateMachine.h"
#include <juce_events/juce_events.h>
#include <deque>
#include <memory>

namespace effects
{
class EffectManager;
}

namespace comm
{
class MidiProcessing;
class SysExMultiMsgTimer;
}

namespace device
{
// What the device model is given: the engine (may be null), the prompts for its alerts, the clock of its
// time stamps and, optionally, the settings' refresh hold count.
struct DeviceManagerLinks
{
    comm::MidiProcessing* engine = nullptr;
    app::UiPrompts* prompts = nullptr;
    const app::Clock* clock = nullptr;
    comm::CommSettings* settings = nullptr;
    effects::EffectManager* effects = nullptr;
};

// Status codes published in the status word besides the operations' own codes.
constexpr juce::uint32 kStatusOperationEnded = 1;
constexpr juce::uint32 kStatusDeviceInUse = 2;

// The live picture of the connected device and the dispatcher of its named operations. Operations are
// advanced by Pump(), which the main window's heartbeat calls on the message thread.
class NexoDeviceManager : public juce::ChangeBroadcaster
{
public:
    static constexpr int kEffectIdCount = 210;
    static constexpr int kMaxAttempts = 3;

    explicit NexoDeviceManager(const DeviceManagerLinks& links);
    ~NexoDeviceManager() override;

    // --- pipeline ---
    void StartOperation(PresetStateMachine* op);
    comm::SysExTransaction* SendRequest(const juce::MidiMessage& request, juce::uint32 flags, juce::uint32 timeoutMs,
                                        int expectedReplies = 1);
    void RunOperationStep(PresetStateMachine* op);
    virtual void ProcessCompletedRequest();
    // One heartbeat: announces status changes, runs one step of the oldest operation, processes one reply.
    void Pump();
    PresetStateMachine& GetOperation(int number) { return *m_operations[(size_t) number]; }
    bool IsOperationRunning(int number) const { return m_operations[(size_t) number]->m_active; }
    int GetActiveOperationCount() const { return m_activeOperations.size(); }

    // --- connection ---
    // The main window's connected state; a connect starts "Query device version".
    void SetOnline(bool online);
    bool IsDeviceOnline() const;
    void AddIdentificationCandidate(juce::uint8 model) { m_candidates.add(model); }
    void ResetDeviceState();
    void StartInitialization();

    // --- status ---
    juce::uint32 GetOperationStatus(juce::uint8* statusNew, juce::uint8* running) const;

    // --- device facts ---
    bool IsVersionKnown() const { return m_versionKnown; }
    bool IsIdentified() const { return m_identified; }
    const comm::FirmwareVersionInfo& GetFirmware() const { return m_firmware; }
    const comm::DeviceInfoRecord& GetDeviceInfo() const { return m_deviceInfo; }
    bool IsLargerMemory() const { return m_largerMemory; }
    juce::uint8 GetModelId() const { return m_codec.model; }
    juce::String GetDeviceText() const { return m_deviceText; }
    bool GetEditorRefreshFlag() const;
    // All reply bytes of the last complete preset or cab dump.
    const juce::MemoryBlock& GetLastPresetImage() const { return m_lastPresetImage; }
    const juce::MemoryBlock& GetLastCabImage() const { return m_lastCabImage; }
    bool IsEffectIdAvailable(int effectId) const;
    bool GetInsertAccepted() const { return m_insertAccepted; }
    juce::uint32 GetFirstRefusal() const { return m_firstRefusal; }
    juce::Array<juce::uint16> GetRefusedEffectIds() const { return m_refusedEffectIds; }

    // --- current preset ---
    bool IsPresetValid() const;
    bool GetCurrentPreset(PresetStateBlock& block) const;
    // Takes over a current-state block (the polling job's, or a command-46 reply).
    void TakePresetState(const PresetStateBlock& block);
    void GetGridCells(juce::Array<GridCell>& cells) const;
    void GetCellConnections(int index, juce::Array<juce::uint32>& inputs, juce::Array<juce::uint32>& outputs) const;

    // --- starters ---
    void RequestPresetChange(juce::uint32 preset);
    void SetPresetName(const juce::String& name);
    void SetSceneName(juce::uint32 scene, const juce::String& name);
    void ChangeScene(juce::uint32 scene);
    void SetChannel(juce::uint16 effectId, juce::uint16 channel);
    bool InsertBlocks(const juce::Array<juce::uint32>& entries);
    void InsertBlockAt(juce::uint8 cell, juce::uint16 effectId);
    bool StartDownload(const juce::MemoryBlock* data);
    // Reads the cab at location (bank base + slot) back from the device into the last cab image.
    bool StartCabExport(juce::uint32 location);
    bool IsDownloadRunning() const { return IsOperationRunning(OP_DOWNLOAD); }
    double GetDownloadProgress() const;

    // --- feature gates: the generic answers ---
    virtual bool SupportsFw1405() const { return false; }
    virtual bool IsLayoutLinkViewSupported(juce::String& text) const;
    virtual bool IsSceneManagerSupported(juce::String& text) const;
    virtual bool IsSceneSwapSupported(juce::String& text) const;
    virtual bool IsPerformanceViewSupported(juce::String& text) const;
    virtual bool IsPresetBundleSupported(juce::String& text) const;
    virtual bool IsSetlistsSupported(juce::String& text) const;
    virtual bool SupportsFw17LargeMemory() const { return false; }
    virtual bool SupportsFw17A() const { return false; }
    virtual bool SupportsFw1701() const { return false; }
    bool SupportsFw1405B() const { return SupportsFw1405(); }
    virtual bool SupportsFw20() const { return false; }
    virtual bool IsPivotCabSupported() const { return false; }
    virtual bool IsNamSupported() const { return false; }
    virtual juce::uint32 GetNamSlotCount() const { return 0; }
    virtual bool IsAmpSoftResetSupported() const { return false; }
    virtual bool GetRangeFw2808(juce::uint16& effect, juce::uint16& parameter) const;
    virtual bool SupportsFw31A() const { return false; }
    bool CanInsertBlock(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds) const;
    virtual void InitCapabilities();
    // Null here: operation steps that run a worker job advance without one.
    virtual std::unique_ptr<DeviceJobWorker> CreateDeviceThread(const juce::String& name);
    // Worker hooks: the polling worker's start at initialization, the heartbeat's take-over of what it
    // polled, and the message-thread end of a job worker before it is deleted.
    virtual void StartPollingWorker() {}
    virtual void TakePolledState() {}
    virtual void OnWorkerEnded(DeviceJobWorker&) {}

protected:
    virtual bool ParseDeviceInfoReply(comm::SysExTransaction* transaction);
    virtual bool ParseReply(comm::SysExTransaction* transaction);
    // Both version and identity are known.
    bool IsDeviceKnown() const { return m_versionKnown && m_identified; }
    effects::EffectManager* Effects() const { return m_links.effects; }
    const DeviceManagerLinks& Links() const { return m_links; }

    comm::FirmwareVersionInfo m_firmware;
    comm::DeviceInfoRecord m_deviceInfo;
    bool m_versionKnown = false;
    bool m_identified = false;
    bool m_largerMemory = false;
    std::array<juce::uint8, kEffectIdCount> m_effectIdFlags {};

private:
    enum TransactionFlag : juce::uint32
    {
        kHeldByExecutor = 1,
        kProcessed = 2
    };

    void ExecuteStep(PresetStateMachine& op, juce::uint32 step);
    void HandlePendingOutcome(PresetStateMachine& op, juce::uint32 step);
    void SendCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3);
    void SendOperationRequest(const juce::MidiMessage& request, juce::uint32 timeoutMs = 3000, int expectedReplies = 1);
    void ChooseModelAndQueryVersion(PresetStateMachine& op);
    void RunTransferStep(PresetStateMachine& op);
    bool CheckTransferOutcome(PresetStateMachine& op);
    void RunWorkerStep(PresetStateMachine& op, juce::uint32 jobCode, juce::uint32 argument);
    void PublishStatus(juce::uint32 code, bool running);
    void EndOperation(PresetStateMachine& op, int listIndex);
    void CancelOperation(PresetStateMachine& op);
    void ShowFailureAlert(const PresetStateMachine& op);
    void ChangeSuspendCount(int delta);
    void ReleaseTransaction(comm::SysExTransaction* transaction);
    void WindDownOffline();
    bool IsEngineConnected() const;
    comm::SysExMultiMsgTimer* Sender() const;

    void OnProbeReply(comm::SysExTransaction* transaction);
    void OnFirmwareVersionReply(comm::SysExTransaction* transaction);
    void OnDumpReply(comm::SysExTransaction* transaction, juce::MemoryBlock& image);
    void ApplyParamReply(const juce::MidiMessage& reply);
    void ApplyStatusReply(const juce::MidiMessage& reply);

    DeviceManagerLinks m_links;
    const app::Clock& m_clock;
    app::UiPrompts& m_prompts;

    std::array<std::unique_ptr<PresetStateMachine>, kOperationCount> m_operations;
    juce::Array<PresetStateMachine*> m_activeOperations;
    std::deque<comm::SysExTransaction*> m_requestQueue;
    comm::SysExTransaction* m_pending = nullptr;
    std::unique_ptr<DeviceJobWorker> m_jobWorker;

    comm::SysExCodec m_codec;
    juce::Array<juce::uint8> m_candidates;
    int m_candidateIndex = 0;
    int m_candidateRetries = 0;
    bool m_restart = false;
    bool m_probeAnswered = false;
    juce::uint8 m_probedModel = 0;
    bool m_heartbeatBusy = false;
    bool m_initialised = false;

    juce::CriticalSection m_statusLock;
    bool m_statusChanged = false;
    juce::uint32 m_statusWord = 0;
    bool m_statusNew = false;
    bool m_operationRunning = false;

    juce::CriticalSection m_connectionLock;
    bool m_online = false;

    juce::CriticalSection m_presetLock;
    bool m_presetValid = false;
    PresetStateBlock m_currentPreset;

    juce::CriticalSection m_refreshLock;
    bool m_editorRefresh = false;

    juce::String m_deviceText;
    juce::MemoryBlock m_lastPresetImage;
    juce::MemoryBlock m_lastCabImage;
    juce::uint32 m_firstRefusal = 0;
    bool m_insertAccepted = false;
    juce::uint32 m_insertStatus = 0;
    juce::Array<juce::uint16> m_refusedEffectIds;
};
}
