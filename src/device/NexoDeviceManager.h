#pragma once
#include "app/Clock.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/UiPrompts.h"
#include "comm/engine/CommContext.h"
#include "comm/engine/DeviceInUseLock.h"
#include "comm/engine/ParamSetRequest.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandRecord.h"
#include "comm/wire/DumpRecords.h"
#include "device/BundleWorker.h"
#include "device/CommandReplyApplier.h"
#include "device/DefinitionsCacheKeeper.h"
#include "device/DeviceClipboards.h"
#include "device/DeviceEffectIds.h"
#include "device/DeviceIdentification.h"
#include "device/DeviceSettingsLink.h"
#include "device/DeviceJobWorker.h"
#include "device/FcRecords.h"
#include "device/DeviceFeatures.h"
#include "effects/library/BlockRecord.h"
#include "ir/CaptureCipher.h"
#include "device/DeviceOperation.h"
#include "device/DeviceRecords.h"
#include "device/FootControllerTables.h"
#include "device/DeviceNamModels.h"
#include "device/DevicePollHolds.h"
#include "device/DeviceOperations.h"
#include "device/DeviceWorkers.h"
#include "device/OperationRunner.h"
#include "device/OperationWaitView.h"
#include "device/PolledStateTransfer.h"
#include "device/PresetMenuItem.h"
#include "device/recent/RecentPresetMenu.h"
#include "device/undo/BatchSetOutcome.h"
#include "device/worker/WorkerLinks.h"
#include "device/PresetStateCache.h"
#include "device/PresetStateMachine.h"
#include "device/TransferSteps.h"
#include <juce_events/juce_events.h>
#include <deque>
#include <functional>
#include <memory>

namespace effects
{
class EffectManager;
class BlockLibraryManager;
}

namespace effects::presets
{
class PresetTranslator;
}

namespace comm
{
class MidiProcessing;
class SysExMultiMsgTimer;
}

namespace device
{
class DeviceJobInputs;
class DeviceJobResults;

// What the device model is given: the engine (may be null), the prompts for its alerts, the clock of its
// time stamps and, optionally, the settings store or just its refresh hold count.
struct DeviceManagerLinks
{
    comm::MidiProcessing* engine = nullptr;
    app::UiPrompts* prompts = nullptr;
    const app::Clock* clock = nullptr;
    // The settings store: the refresh hold count, PROMPT_EDITED, the display offset, the refresh periods, the
    // definitions cache folder and PRESET_MRU come from it. Null leaves the fields below in charge.
    app::NexoGlobalConfiguration* configuration = nullptr;
    // The refresh hold count alone; taken from the settings store when that is given.
    comm::CommSettings* settings = nullptr;
    // The definitions cache folder alone, for a device model without a settings store: the definitions are
    // loaded from it at identification (trusted like a cache this version wrote) and kept in it. Empty keeps
    // no cache, so every identification reads the definitions from the device.
    juce::String definitionsCacheFolder;
    effects::EffectManager* effects = nullptr;
    // Converts presets of related models when they are pasted; null pastes them unconverted.
    effects::presets::PresetTranslator* translator = nullptr;
    // Holder of the cross-process device-in-use lock; null skips the check.
    comm::DeviceLockHolder* deviceLock = nullptr;
    // The block library that "Library Load" scans; null loads nothing.
    effects::BlockLibraryManager* library = nullptr;
    // The setting that asks before an edited preset is left, asked on the message thread; null never asks.
    std::function<bool()> promptWhenEdited;
    // Least time between two take-overs of the polled state (100 ms times the global refresh rate); read from
    // the settings store at each heartbeat when that is given.
    juce::uint32 transferIntervalMs = 100;
    // Builds the worker of "Export Preset Bundle" and "Import Preset Bundle"; without it their steps fail with
    // a message.
    BundleWorkerFactory bundleWorkers;
};

// The live picture of the connected device and the front of its named operations. The operations run in
// the OperationRunner, the device's identity is kept by DeviceIdentification, the Kestrel's feature
// gates are asked of Features(), and the NAM models of Nam(). Its parts: DeviceWorkers runs the background
// workers, CommandReplyApplier applies the command replies, TransferSteps sends the SysEx transfers and
// DefinitionsCacheKeeper keeps the definitions cache. Operations are advanced by Pump(), which the main
// window's heartbeat calls on the message thread; its change listeners are called on the message thread.
class NexoDeviceManager : public juce::ChangeBroadcaster, public comm::CommDeviceModel, private OperationHost
{
public:
    static constexpr int kEffectIdCount = kestrel::kEffectIdCount;

    explicit NexoDeviceManager(const DeviceManagerLinks& links);
    ~NexoDeviceManager() override;

    // --- pipeline ---
    // The named operations: start, look at and count them, queue requests, read the status word.
    DeviceOperations& Operations() { return m_operations; }
    const DeviceOperations& Operations() const { return m_operations; }
    // One heartbeat: announces status changes, runs one step of the oldest operation, processes one reply.
    void Pump();

    // --- connection ---
    // The main window's connected state; a connect starts "Query device version".
    void SetOnline(bool online);
    bool IsDeviceOnline() const;
    void AddIdentificationCandidate(juce::uint8 model) { m_identity.AddCandidate(model); }
    void StartInitialization();
    // The tuner's and the manager window's holds on the polls: while either holds them, the running polling
    // worker and one that a later initialization starts pause both the state and the block polls.
    DevicePollHolds& PollHolds() { return m_pollHolds; }
    // The refresh hold count the device conversations raise while their values wait to be sent; null without one.
    comm::CommSettings* RefreshHold() const { return m_links.settings; }
    const DevicePollHolds& PollHolds() const { return m_pollHolds; }
    // At the end of "Query device version" (status 4): when the device is a Kestrel with firmware 3.02 or
    // later, starts "Initialization", loads the definitions cache and, when the cache cannot be trusted,
    // starts "Query All Param Definitions", and returns true. Otherwise tells the user why and returns false.
    bool OnDeviceIdentified();
    // Tells the polling and job workers to stop and waits up to 4000 ms for each, and the bundle worker up to
    // 11000 ms. Safe at shut-down while the engine still runs; a worker that has not stopped is left to the
    // destructor.
    void StopThreads();

    // --- settings ---
    // Writes the definitions cache when a definition carries its changed flag.
    void SaveDefinitionsIfChanged() { m_definitions.SaveIfChanged(); }

    // --- device facts ---
    // Who the connected device is: its model byte, firmware version, information record, memory size and
    // name, and whether its version and identity are known yet.
    const DeviceIdentification& Identity() const { return m_identity; }
    juce::uint8 GetModelId() const { return m_identity.model; }
    bool GetEditorRefreshFlag() const { return m_replies.GetEditorRefreshFlag(); }
    // All reply bytes of the last complete preset or cab dump.
    const juce::MemoryBlock& GetLastPresetImage() const { return m_lastPresetImage; }
    const juce::MemoryBlock& GetLastCabImage() const { return m_lastCabImage; }

    // --- current preset ---
    // The current preset as the device last reported it: its state block, scene, grid cells, connections and
    // block states.
    const PresetStateCache& CurrentPreset() const { return m_presetState; }
    // Takes over a current-state block (the polling job's, or a command-46 reply).
    void TakePresetState(const PresetStateBlock& block) { m_presetState.Take(block); }
    // The presets most recently loaded on the device, their setting and their menu.
    RecentPresetMenu& RecentPresets() { return m_recentPresets; }

    // Presets named by the device's list, "<EMPTY>" for an empty name; with the live name of an edited
    // current preset in its place.
    void GetPresetNames(juce::StringArray& names, bool withLiveName) const;
    // Replaces one entry of the preset name list; a number past the list's end changes nothing.
    void SetListedPresetName(juce::uint32 preset, const juce::String& name);

    // --- clipboards ---
    // The block, channel, multi-block and foot-controller clipboards the copy operations fill, and the
    // layouts "Paste Layout" and the switches "Paste Switch" write next.
    const DeviceClipboards& Clipboards() const { return m_clipboards; }
    DeviceClipboards& Clipboards() { return m_clipboards; }

    // --- the key of enciphered impulse responses (capture results, Velvet cabs, .ir files) ---
    // Given by the application once it has read the settings, before any worker starts; none until then.
    void SetCaptureKey(const ir::CaptureKey& key) { m_captureKey = key; }
    const ir::CaptureKey& GetCaptureKey() const { return m_captureKey; }

    // --- starters: each ignores the call while its operation runs ---
    // The record (or, when null, the block or channel clipboard) is pasted into the block; mode enables the
    // refused-block check.
    void PasteBlock(juce::uint16 effectId, const effects::BlockRecord* record, juce::uint32 mode);
    void PasteChannel(juce::uint16 effectId, juce::uint16 channel, const effects::BlockRecord* record,
                      juce::uint32 mode);
    // With prompt set, an edited preset is changed only after the user agreed (when the setting asks).
    void RequestPresetChange(juce::uint32 preset, bool prompt = false);
    void RevertPreset();
    void SavePreset(juce::uint32 preset);
    void SetPresetName(const juce::String& name);
    void SetSceneName(juce::uint32 scene, const juce::String& name);
    void ChangeScene(juce::uint32 scene);
    void SetChannel(juce::uint16 effectId, juce::uint16 channel, bool allScenes = false);
    bool InsertBlocks(const juce::Array<juce::uint32>& entries);
    void InsertBlockAt(juce::uint8 cell, juce::uint16 effectId);
    void SwapBlocks(juce::uint16 effectId, juce::uint32 sourceCell, juce::uint32 targetCell, juce::uint8 flag);
    bool StartDownload(const juce::MemoryBlock* data);
    // Reads the cab at location (bank base + slot) back from the device into the last cab image.
    bool StartCabExport(juce::uint32 location);
    // Uploads a cab already packed as SysEx.
    bool StartCabImport(const juce::MemoryBlock& sysex);
    // Sends a preset dump to bank and number (127, 127: the current preset); false, with nothing started,
    // for empty data or while a paste runs.
    bool PastePreset(juce::uint8 bank, juce::uint8 number, const juce::MemoryBlock& data);
    // "Batch set a block's parameter" (BatchSet.cpp): the setting goes into each preset, on one channel or
    // (-1) on every channel; the outcome lists the presets that could not be updated once it has ended.
    bool StartBatchSet(const juce::Array<juce::uint32>& presets, juce::int32 channel,
                       const comm::ParamSetRequest& setting);
    std::shared_ptr<const BatchSetOutcome> GetBatchSetOutcome() const { return m_batchSet.outcome; }

    // --- preset data, under the SysEx file lock (also called from workers) ---
    // True when data is a dump of the connected model or was converted to it (data then holds the result).
    bool CheckSysExHeader(juce::MemoryBlock& data) { return m_transfers.CheckSysExHeader(GetModelId(), data); }
    // Writes the destination into the preset dump header at the start of data.
    bool SetPresetDestination(juce::uint16 bank, juce::uint16 number, juce::MemoryBlock& data)
    {
        return m_transfers.SetPresetDestination(GetModelId(), bank, number, data);
    }

    // --- NAM models ---
    // The names in the device's NAM slots and scratchpad, their refresh and the model uploads.
    DeviceNamModels& Nam() { return m_nam; }
    const DeviceNamModels& Nam() const { return m_nam; }

    // --- block states ---
    bool GetBlockChannel(juce::uint16 effectId, int& channel) const override;
    // Stores the records by effect id into the cells of the current grid (the polling job's records).
    void TakeBlockStates(const juce::Array<BlockStateRecord>& records) { m_presetState.TakeBlockStates(records); }

    // --- feature gates ---
    // What the connected device's firmware supports; the generic answers refuse every feature.
    virtual const DeviceFeatures& Features() const { return m_genericFeatures; }
    virtual void SendResetCommand(juce::uint16) {}
    virtual void SoftResetAmpChannel(juce::uint16) {}
    // The effect ids the device offers, the insert rule, the search for a free id and the last refusals.
    const DeviceEffectIds& EffectIds() const { return m_effectIds; }
    // Whether the effect model holds the name lists of the device's user cab banks.
    virtual bool AreCabNamesAvailable() const { return false; }
    virtual void InitCapabilities();

protected:
    // Takes the oldest answered request off the queue and applies its reply.
    virtual void ProcessCompletedRequest();
    // Stops the polling and job workers and waits until both have ended (each wait of a job is bounded). The
    // most derived model calls it first in its destructor: the workers read the model while they run.
    void JoinWorkers() { m_workers.StopAll(-1); }
    // After a cab-name job, on the message thread: the scratchpad cab names from the worker.
    virtual void TakeScratchpadCabNames() {}
    // Called on the message thread once an operation has ended, with its result set and after it left
    // the active list.
    virtual void OnOperationEnded(const PresetStateMachine&) {}
    // Null here: operation steps that run a worker job advance without one.
    virtual std::unique_ptr<DeviceJobWorker> CreateDeviceThread(const juce::String& name);
    // What a worker of this device works with; false when this device model runs no workers.
    virtual bool DescribeWorkers(WorkerLinks&, comm::FirmwareVersionInfo&) { return false; }
    // On the message thread when a job worker has ended, before its results are taken and it is deleted.
    virtual void OnWorkerEnded(DeviceJobWorker&) {}
    // Fills the outgoing command record (no payload) and encodes it.
    bool BuildCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3,
                      juce::MidiMessage& message);
    virtual bool ParseDeviceInfoReply(comm::SysExTransaction* transaction);
    virtual bool ParseReply(comm::SysExTransaction* transaction)
    {
        return transaction != nullptr && m_replies.Apply(*transaction);
    }
    // Both version and identity are known.
    bool IsDeviceKnown() const { return m_identity.IsKnown(); }
    DeviceIdentification& EditIdentity() { return m_identity; }
    DeviceEffectIds& EditEffectIds() { return m_effectIds; }
    // The settings store's display offset of preset numbers; 0 without a store.
    int PresetDisplayOffset() const;
    // The polling job's intervals, kept current from the settings store.
    std::shared_ptr<const PollingIntervals> Polling() const { return m_polling; }
    effects::EffectManager* Effects() const { return m_links.effects; }
    DeviceJobWorker* JobWorker() const { return m_workers.JobWorker(); }
    const DeviceManagerLinks& Links() const { return m_links; }

private:
    // Builds its NAM setting command and reads the progress of its uploads.
    friend class DeviceNamModels;

    void ResetDeviceState();
    // OperationHost
    void ExecuteOperationStep(PresetStateMachine& op, juce::uint32 step) override;
    void OperationEnded(const PresetStateMachine& op) override;
    // A preset save has ended: the list of presets names what the slot now holds, or the player reads why the
    // slot is unchanged.
    void EndPresetSave(const PresetStateMachine& op);
    void IdentificationRestarted() override { ResetDeviceState(); }
    WorkerStop StopJobWorker(int timeoutMs) override { return m_workers.StopJobWorker(timeoutMs); }
    bool IsFirmwareVersionKnown() const override { return m_identity.versionKnown; }

    void SendCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3);
    void SendOperationRequest(const juce::MidiMessage& request, juce::uint32 timeoutMs = 3000, int expectedReplies = 1);
    PresetStateMachine* StartIdleOperation(int number) { return m_runner.StartIdle(number); }
    void ChooseModelAndQueryVersion(PresetStateMachine& op);
    // The fresh-state step: asks the polling worker for the device's current state and holds the operation
    // until the model has taken it, so that the operation's end is announced over what the device now holds.
    void AwaitFreshState(PresetStateMachine& op);
    void CheckDeviceNotInUse();
    // The steps that fill or hand over a clipboard; false for any other step.
    bool RunClipboardStep(PresetStateMachine& op, juce::uint32 step);
    // True (the paste is skipped) when enabled and the block was refused by the last insert.
    bool ForgetRefusedBlock(juce::uint8 enable, juce::uint16 effectId) const;
    std::function<void(DeviceJobInputs&)> GiveBatchSetInputs();
    // The worker of the bundle steps, with the links and device facts its requests need; null without a
    // factory or when this device model runs no workers.
    std::unique_ptr<BundleWorker> CreateBundleWorker();
    // A bundle step without a worker fails with a message.
    void RefuseBundleStep(PresetStateMachine& op);
    // Moves what the polling worker published into the model when the transfer is due.
    void TakePolledState();
    double GetDownloadProgress() const { return m_transfers.DownloadProgress(); }
    // Takes the refresh periods and the refresh rate of the settings store.
    void FollowSettings();
    // A dump that is complete and consistent replaces the image; anything else leaves it as it was.
    void OnDumpReply(comm::SysExTransaction* transaction, juce::MemoryBlock& image);

    struct BatchSetInputs
    {
        juce::Array<juce::uint32> presets;
        juce::int32 channel = -1;
        comm::ParamSetRequest setting;
        std::shared_ptr<BatchSetOutcome> outcome;
    };
    BatchSetInputs m_batchSet;

    DeviceManagerLinks m_links;
    const app::Clock& m_clock;
    app::UiPrompts& m_prompts;

    std::unique_ptr<DeviceSettingsLink> m_settingsLink;
    DeviceIdentification m_identity;
    OperationRunner m_runner;
    DeviceOperations m_operations { m_runner };
    std::shared_ptr<PollingIntervals> m_polling = std::make_shared<PollingIntervals>();
    DeviceWorkers m_workers;
    DevicePollHolds m_pollHolds { [this] { m_workers.PausePolling(m_pollHolds.AreHeld()); } };
    PolledStateTransfer m_transfer;
    TransferSteps m_transfers;

    comm::SysExCodec m_codec;
    bool m_heartbeatBusy = false;

    juce::CriticalSection m_connectionLock;
    bool m_online = false;

    PresetStateCache m_presetState;
    RecentPresetMenu m_recentPresets { m_presetState.RecentPresets(), m_settingsLink.get(), *this };
    DeviceEffectIds m_effectIds { m_presetState, [this] { return Features().IsNamSupported(); } };

    DeviceNamModels m_nam;
    DeviceClipboards m_clipboards;
    ir::CaptureKey m_captureKey;
    const DeviceFeatures m_genericFeatures {};

    juce::MemoryBlock m_lastPresetImage;
    juce::MemoryBlock m_lastCabImage;
    InsertAvailability m_insert;
    CommandReplyApplier m_replies { { m_codec, m_links.effects, m_presetState, m_identity, m_effectIds, m_insert,
                                      m_transfer } };
    DefinitionsCacheKeeper m_definitions;
};

// The NAM side of a device model that may be absent; null without one.
inline DeviceNamModels* NamOf(NexoDeviceManager* device)
{
    return device != nullptr ? &device->Nam() : nullptr;
}

// The capture key of a device model that may be absent; none without one.
inline ir::CaptureKey CaptureKeyOf(const NexoDeviceManager* device)
{
    return device != nullptr ? device->GetCaptureKey() : ir::CaptureKey {};
}
}
