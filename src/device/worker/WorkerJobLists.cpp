/*
 * Guards the job lists by the worker's running state: while the thread runs, setters drop their
 * data and getters return empty values. The owner therefore sets the inputs, starts the worker and
 * reads the results once it has ended. Neither side is told of a refusal, so a result read too
 * early looks the same as an empty one.
 */
#include "device/worker/WorkerJobLists.h"

namespace device
{
void WorkerJobLists::SetBlockRecord(const effects::BlockRecord& record)
{
    if (!IsStopped())
        return;
    // The list shrinks to this one record: clear deletes the earlier ones, and the array owns the
    // new copy.
    m_blockList.clear();
    m_blockList.add(new effects::BlockRecord())->CopyFrom(record);
}

void WorkerJobLists::SetConnectionList(const juce::Array<juce::uint64>& entries)
{
    if (IsStopped())
        m_connectionList = entries;
}

void WorkerJobLists::SetPresetUpdateList(const juce::Array<juce::uint32>& presets, juce::int32 count,
                                         const comm::ParamSetRequest& setting, std::shared_ptr<BatchSetOutcome> outcome)
{
    if (!IsStopped())
        return;
    // The parts of one batch update are replaced together, so a job cannot meet presets from one
    // call with the setting of another.
    m_updatePresets = presets;
    m_updateCount = count;
    m_updateSetting = setting;
    m_updateOutcome = std::move(outcome);
}

void WorkerJobLists::SetLayouts(const FcLayoutList& layouts)
{
    if (IsStopped())
        m_layouts = layouts;
}

void WorkerJobLists::SetSwitches(const FcSwitchList& switches)
{
    if (IsStopped())
        m_switches = switches;
}

juce::Array<NamModelInfo> WorkerJobLists::GetNamModels() const
{
    return IsStopped() ? m_namList : juce::Array<NamModelInfo> {};
}

juce::Array<CabNameEntry> WorkerJobLists::GetCabNameEntries() const
{
    return IsStopped() ? m_cabList : juce::Array<CabNameEntry> {};
}

std::vector<effects::BlockRecord> WorkerJobLists::GetBlockRecords() const
{
    std::vector<effects::BlockRecord> records;
    if (!IsStopped())
        return records;
    // The records are copied, so they stay valid when a later job clears the list.
    records.resize((size_t) m_blockList.size());
    for (int i = 0; i < m_blockList.size(); ++i)
        records[(size_t) i].CopyFrom(*m_blockList[i]);
    return records;
}

FcLayoutList WorkerJobLists::GetLayouts() const
{
    return IsStopped() ? m_layouts : FcLayoutList {};
}

FcPasteOutcome WorkerJobLists::GetPasteOutcome() const
{
    return IsStopped() ? m_pasteOutcome : FcPasteOutcome {};
}

FcSwitchList WorkerJobLists::GetSwitches() const
{
    return IsStopped() ? m_switches : FcSwitchList {};
}

juce::String WorkerJobLists::GetResultText() const
{
    return IsStopped() ? m_presetSceneText : juce::String {};
}
}
