#include "device/jobs/PresetUpdateJobs.h"
#include "comm/wire/CommandIds.h"
#include "device/jobs/JobRequests.h"
#include "device/jobs/RequestChain.h"

namespace device::jobs
{
void UnlinkAllGlobalBlocks(JobLink& link)
{
    PresetStateBlock block;
    if (!link.QueryCurrentState(false, block) || link.ShouldExit())
        return;
    const auto model = link.ModelByte();
    for (const auto& cell : block.cells)
    {
        if (link.ShouldExit())
            return;
        if (cell.effectId == 0)
            continue;
        const auto query = link.Command(comm::CommandIds::GlobalBlockLinkQuery.For(model), cell.effectId, 0, 0);
        if (!query.Ok())
            return;
        if (static_cast<int32_t>(query.arg3) >= 0
            && !link.Command(comm::CommandIds::GeneralCommand.For(model), cell.effectId, 0, 0).Ok())
            return;
    }
}

void UpdatePresets(JobLink& link, const PresetUpdateList& list)
{
    if (list.presets.isEmpty())
        return;
    const uint32_t effectId = list.target & 0xFFFF;
    const uint32_t paramId = list.target >> 16;
    PresetStateBlock start;
    BlockStateRecord state;
    RequestChain chain(link);
    chain.Step([&] { return link.QueryCurrentState(false, start); });
    chain.Step([&] { return link.QueryBlockState(static_cast<uint16_t>(effectId), state); });
    const uint32_t channelCount = state.ChannelCount();

    bool failureReported = false;
    for (int n = 0; n < list.presets.size() && !link.ShouldExit(); ++n)
    {
        const uint32_t preset = list.presets[n];
        link.SetProgressText(juce::String::formatted("Updating preset %0.3d (%d of %d)...",
                                                     static_cast<int>(preset) + list.displayOffset, n + 1,
                                                     list.presets.size()));
        // The first failed request stops the job: the later presets only show their progress text and the
        // device stays where it failed. The preset that could not be updated is reported.
        uint32_t current = 0;
        chain.Step([&] { return link.Command(cmd::kChangePreset, 0, 0, preset).Ok(); });
        chain.Step([&] {
            const auto reply = link.Command(cmd::kQueryChannel, effectId, 0, 0);
            current = reply.arg3;
            return reply.Ok();
        });
        const uint32_t first = list.channel < 0 ? 0 : static_cast<uint32_t>(list.channel);
        const uint32_t last = list.channel < 0 ? channelCount : first + 1;
        for (uint32_t c = first; c < last; ++c)
        {
            chain.Step([&] { return link.Command(cmd::kSetChannel, effectId, 0, c).Ok(); });
            chain.Step([&] { return link.Command(list.commandId, effectId, paramId, list.value).Ok(); });
        }
        chain.Step([&] { return link.Command(cmd::kSetChannel, effectId, 0, current).Ok(); });
        chain.Step([&] { return link.Command(cmd::kSavePreset, 0, 0, preset).Ok(); });
        if (!chain.Succeeded() && !failureReported && list.outcome != nullptr)
        {
            list.outcome->AddFailure(preset);
            failureReported = true;
        }
    }
    chain.Step([&] { return link.Command(cmd::kChangePreset, 0, 0, start.presetNumber).Ok(); });
    chain.Step([&] { return link.Command(cmd::kChangeScene, 0, 1, start.scene).Ok(); });
}
}
