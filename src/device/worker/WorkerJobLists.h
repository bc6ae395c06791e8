#pragma once
#include "comm/engine/ParamSetRequest.h"
#include "device/ConnectionListInput.h"
#include "device/DeviceJobResults.h"
#include "device/DeviceRecords.h"
#include "device/FcRecords.h"
#include "effects/library/BlockRecord.h"
#include <memory>

namespace device
{
// The lists a device worker's jobs read and fill, and their hand-over: the owner gives a job its data before it
// starts and takes its results after it ended. While the worker runs, the hand-over calls are ignored and the
// results read empty.
class WorkerJobLists : public DeviceJobInputs, public DeviceJobResults, public ConnectionListInput
{
public:
    explicit WorkerJobLists(const juce::Thread& worker) : m_worker(worker) {}

    // --- hand-over (message thread, only while the worker is stopped) ---
    void SetBlockRecord(const effects::BlockRecord& record);
    void SetConnectionList(const juce::Array<juce::uint64>& entries) override;
    void SetPresetUpdateList(const juce::Array<juce::uint32>& presets, juce::int32 count,
                             const comm::ParamSetRequest& setting, std::shared_ptr<BatchSetOutcome> outcome) override;
    void SetPasteRecord(const effects::BlockRecord& record) override { SetBlockRecord(record); }
    void SetLayouts(const FcLayoutList& layouts) override;
    void SetSwitches(const FcSwitchList& switches) override;

    // --- results (empty while the worker runs) ---
    juce::Array<NamModelInfo> GetNamModels() const override;
    juce::Array<CabNameEntry> GetCabNameEntries() const override;
    std::vector<effects::BlockRecord> GetBlockRecords() const override;
    FcLayoutList GetLayouts() const override;
    FcPasteOutcome GetPasteOutcome() const override;
    FcSwitchList GetSwitches() const override;
    juce::String GetResultText() const override;

    // --- the lists: read and written by job bodies on the worker thread, by the owner only while stopped ---
    juce::Array<juce::uint64> m_connectionList;
    juce::StringArray m_presetNames;
    juce::Array<CabNameEntry> m_cabList;
    juce::OwnedArray<effects::BlockRecord> m_blockList;
    juce::Array<NamModelInfo> m_namList;
    juce::String m_presetSceneText;
    // The foot-controller lists the layout and switch jobs read or write.
    FcLayoutList m_layouts;
    FcPasteOutcome m_pasteOutcome;
    FcSwitchList m_switches;
    juce::Array<juce::uint32> m_updatePresets;
    juce::int32 m_updateCount = 0;
    comm::ParamSetRequest m_updateSetting;
    std::shared_ptr<BatchSetOutcome> m_updateOutcome;
    // The block states of job 14, and the polling job's working list.
    juce::CriticalSection m_blockStatesLock;
    juce::Array<BlockStateRecord> m_blockStates;

private:
    bool IsStopped() const { return !m_worker.isThreadRunning(); }

    const juce::Thread& m_worker;
};
}
