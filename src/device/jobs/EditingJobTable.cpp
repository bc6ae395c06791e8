#include "device/jobs/EditingJobTable.h"
#include "device/jobs/SceneJobs.h"

namespace device::jobs
{
namespace
{
bool RunBlockJob(JobLink& link, const EditingJobLists& lists, uint32_t jobCode, uint32_t argument)
{
    const auto effectId = static_cast<uint16_t>(argument & 0xFFFF);
    switch (jobCode)
    {
    case 12: LoadLibrary(link, lists.library); return true;
    case 13:
        if (lists.blocks == nullptr)
            return false;
        CopyBlocks(link, argument, *lists.blocks);
        return true;
    case 14:
        if (lists.blocks == nullptr || lists.blockStates == nullptr)
            return false;
        PasteBlocks(link, *lists.blocks, effectId, *lists.blockStates);
        return true;
    case 15:
        if (lists.blocks == nullptr)
            return false;
        if (!lists.blocks->isEmpty())
            PasteChannel(link, *lists.blocks->getFirst(), effectId, static_cast<int>(argument >> 16));
        return true;
    case 16: CopyChannelToAll(link, argument); return true;
    case 17:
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
    const bool usesSwitches = jobCode == 20 || jobCode == 21 || jobCode == 27 || jobCode == 28;
    const bool usesLayouts = jobCode == 24 || jobCode == 25;
    if ((usesSwitches && switches == nullptr) || (usesLayouts && layouts == nullptr))
        return false;
    switch (jobCode)
    {
    case 20: CopyLayoutSwitch(link, argument, *switches); return true;
    case 21: PasteLayoutSwitch(link, argument, *switches); return true;
    case 22: ClearLayoutSwitchJob(link, argument); return true;
    case 23: MoveCopySwapSwitch(link, argument); return true;
    case 24: CopyLayouts(link, argument, *layouts); return true;
    case 25: PasteLayouts(link, argument, *layouts); return true;
    case 26: ClearLayouts(link, argument); return true;
    case 27: CopyPresetSwitches(link, argument, *switches); return true;
    case 28: PastePresetSwitches(link, argument, *switches); return true;
    case 29: ClearPresetSwitches(link, argument); return true;
    default: return false;
    }
}
}

bool RunEditingJobBody(JobLink& link, const EditingJobLists& lists, uint32_t jobCode, uint32_t argument)
{
    switch (jobCode)
    {
    case 7: SetChannelInAllScenes(link, argument); return true;
    case 8: SetBypassInAllScenes(link, argument); return true;
    case 9: BypassAllBlocks(link, argument); return true;
    case 10: CopyScene(link, argument); return true;
    case 11: SwapScenes(link, argument); return true;
    case 18: RevertPreset(link, argument); return true;
    case 19: ClearPreset(link); return true;
    case 30: UnlinkAllGlobalBlocks(link); return true;
    case 31:
        if (lists.presetUpdates == nullptr)
            return false;
        UpdatePresets(link, *lists.presetUpdates);
        return true;
    default: break;
    }
    return RunBlockJob(link, lists, jobCode, argument) || RunFootControllerJob(link, lists, jobCode, argument);
}
}
