/*
 * Connects the device worker to the editing jobs: it wraps the worker in a link, points the job
 * lists at the worker's own lists and runs the job on them.
 */
#include "device/worker/EditingJobDispatch.h"
#include "comm/wire/FloatWord.h"
#include "device/jobs/EditingJobTable.h"
#include "device/worker/DeviceManagerThread.h"
#include "device/worker/WorkerJobLink.h"

namespace device
{
namespace
{
jobs::PresetUpdateList UpdateListOf(const DeviceManagerThread& worker)
{
    jobs::PresetUpdateList list;
    list.presets = worker.Lists().m_updatePresets;
    list.channel = worker.Lists().m_updateCount;
    const auto& setting = worker.Lists().m_updateSetting;
    // Effect id in the low half, parameter id in the high half: effect 0x3A with parameter 5 gives
    // 0x0005003A.
    list.target = static_cast<uint32_t>(setting.effectId) | (static_cast<uint32_t>(setting.parameterId) << 16);
    list.commandId = setting.commandId;
    list.value = comm::FloatToWord(setting.value);
    list.displayOffset = worker.Links().presetDisplayOffset;
    list.outcome = worker.Lists().m_updateOutcome;
    return list;
}
}

bool RunEditingJob(DeviceManagerThread& worker, juce::uint32 jobCode, juce::uint32 argument)
{
    WorkerJobLink link(worker);
    // Held in a local because lists keeps only a pointer to it, which must stay valid until the
    // job returns.
    const auto updates = UpdateListOf(worker);
    jobs::EditingJobLists lists;
    lists.switches = &worker.Lists().m_switches;
    lists.layouts = &worker.Lists().m_layouts;
    lists.pasteOutcome = &worker.Lists().m_pasteOutcome;
    lists.blocks = &worker.Lists().m_blockList;
    lists.connections = &worker.Lists().m_connectionList;
    lists.presetUpdates = &updates;
    lists.library = worker.Links().library;
    // Code 14, the block paste, is the one job that fills the block states. It runs entirely under
    // their lock; other jobs neither take the lock nor receive the list.
    if (jobCode != 14)
        return jobs::RunEditingJobBody(link, lists, jobCode, argument);
    const juce::ScopedLock lock(worker.Lists().m_blockStatesLock);
    lists.blockStates = &worker.Lists().m_blockStates;
    return jobs::RunEditingJobBody(link, lists, jobCode, argument);
}
}
