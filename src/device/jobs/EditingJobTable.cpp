/*
 * Maps an editing job code to the function that does the work and hands it the lists it needs.
 * Scene and preset jobs are matched first, then block jobs, then foot controller jobs. The boolean
 * passed back up says whether a job was run, not whether the device accepted it. A list is checked
 * for null before it is dereferenced, so a caller need fill in only the lists its job uses.
 */
#include "device/jobs/EditingJobTable.h"
#include "device/jobs/SceneJobs.h"
#include "device/WorkerJob.h"

namespace device::jobs
{
namespace
{
bool RunBlockJob(JobLink& link, const EditingJobLists& lists, uint32_t jobCode, uint32_t argument)
{
    const auto effectId = static_cast<uint16_t>(argument & 0xFFFF);
    switch (jobCode)
    {
        // The library pointer is not checked here because LoadLibrary accepts null and then does
        // nothing.
        case JOB_LOAD_LIBRARY: LoadLibrary(link, lists.library); return true;
        case JOB_COPY_BLOCKS:
            if (lists.blocks == nullptr)
                return false;
            CopyBlocks(link, argument, *lists.blocks);
            return true;
        case JOB_PASTE_BLOCKS:
            // The paste needs both lists: the records to send and the place for the resulting
            // states.
            if (lists.blocks == nullptr || lists.blockStates == nullptr)
                return false;
            PasteBlocks(link, *lists.blocks, effectId, *lists.blockStates);
            return true;
        case JOB_PASTE_CHANNEL:
            if (lists.blocks == nullptr)
                return false;
            // With no copied block there is nothing to paste, yet the job counts as run. Otherwise
            // the first record is used; argument 0x0001003A means effect 0x3A, channel 1.
            if (!lists.blocks->isEmpty())
                PasteChannel(link, *lists.blocks->getFirst(), effectId, static_cast<int>(argument >> 16));
            return true;
        case JOB_COPY_CHANNEL_TO_ALL: CopyChannelToAll(link, argument); return true;
        case JOB_CONNECT_BLOCKS:
            if (lists.connections == nullptr)
                return false;
            ConnectBlocks(link, *lists.connections);
            return true;
        default: return false;
    }
}

bool RunFootControllerJob(JobLink& link, const EditingJobLists& lists, uint32_t jobCode, uint32_t argument)
{
    auto* switches = lists.switches;
    auto* layouts = lists.layouts;
    const bool usesSwitches = jobCode == JOB_COPY_LAYOUT_SWITCH || jobCode == JOB_PASTE_LAYOUT_SWITCH
                              || jobCode == JOB_COPY_PRESET_SWITCHES || jobCode == JOB_PASTE_PRESET_SWITCHES;
    const bool usesLayouts = jobCode == JOB_COPY_LAYOUTS || jobCode == JOB_PASTE_LAYOUTS;
    const bool pastes =
        jobCode == JOB_PASTE_LAYOUTS || jobCode == JOB_PASTE_LAYOUT_SWITCH || jobCode == JOB_PASTE_PRESET_SWITCHES;
    // One test ahead of the switch covers each dereference below. The clear and move jobs are in
    // none of the groups, so they run even with all these pointers null.
    if ((usesSwitches && switches == nullptr) || (usesLayouts && layouts == nullptr)
        || (pastes && lists.pasteOutcome == nullptr))
        return false;
    switch (jobCode)
    {
        case JOB_COPY_LAYOUT_SWITCH: CopyLayoutSwitch(link, argument, *switches); return true;
        case JOB_PASTE_LAYOUT_SWITCH: PasteLayoutSwitch(link, argument, *switches, *lists.pasteOutcome); return true;
        case JOB_CLEAR_LAYOUT_SWITCH: ClearLayoutSwitchJob(link, argument); return true;
        case JOB_MOVE_LAYOUT_SWITCH: MoveCopySwapSwitch(link, argument); return true;
        case JOB_COPY_LAYOUTS: CopyLayouts(link, argument, *layouts); return true;
        case JOB_PASTE_LAYOUTS: PasteLayouts(link, argument, *layouts, *lists.pasteOutcome); return true;
        case JOB_CLEAR_LAYOUTS: ClearLayouts(link, argument); return true;
        case JOB_COPY_PRESET_SWITCHES: CopyPresetSwitches(link, argument, *switches); return true;
        case JOB_PASTE_PRESET_SWITCHES:
            PastePresetSwitches(link, argument, *switches, *lists.pasteOutcome);
            return true;
        case JOB_CLEAR_PRESET_SWITCHES: ClearPresetSwitches(link, argument); return true;
        default: return false;
    }
}
}

bool RunEditingJobBody(JobLink& link, const EditingJobLists& lists, uint32_t jobCode, uint32_t argument)
{
    switch (jobCode)
    {
        case JOB_SET_CHANNEL_ALL_SCENES: SetChannelInAllScenes(link, argument); return true;
        case JOB_SET_BYPASS_ALL_SCENES: SetBypassInAllScenes(link, argument); return true;
        case JOB_BYPASS_ALL_BLOCKS: BypassAllBlocks(link, argument); return true;
        case JOB_COPY_SCENE: CopyScene(link, argument); return true;
        case JOB_SWAP_SCENES: SwapScenes(link, argument); return true;
        case JOB_REVERT_PRESET: RevertPreset(link, argument); return true;
        case JOB_CLEAR_PRESET: ClearPreset(link); return true;
        case JOB_UNLINK_GLOBAL_BLOCKS: UnlinkAllGlobalBlocks(link); return true;
        case JOB_UPDATE_PRESETS:
            // A missing update list ends here with false; no other table is tried.
            if (lists.presetUpdates == nullptr)
                return false;
            UpdatePresets(link, *lists.presetUpdates);
            return true;
        default: break;
    }
    // The two tables share no code, so their order does not affect which job runs. When a block
    // job lacks its list, the first call gives false, the second does not know the code, and the
    // result is still false.
    return RunBlockJob(link, lists, jobCode, argument) || RunFootControllerJob(link, lists, jobCode, argument);
}
}
