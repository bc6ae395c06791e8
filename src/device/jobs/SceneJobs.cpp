#include "device/jobs/SceneJobs.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandIds.h"
#include "device/FixedEffectIds.h"
#include "device/jobs/JobRequests.h"

namespace device::jobs
{
namespace
{
// Global parameter 70 (GLOBAL_NO_REDUNDANT_PC in the name tables): cleared around the reload and restored.
constexpr uint32_t kNoRedundantPcParam = 70;
constexpr uint32_t kOutputSceneParam = 18;
constexpr uint32_t kControllerSceneOffsets[] = { 72, 80, 88, 96 };

// Jobs 7 and 8: one per-scene block setting in every scene, then back to the starting scene.
void SetInAllScenes(JobLink& link, uint32_t command, uint32_t effectId, uint32_t value)
{
    if (link.ShouldExit())
        return;
    const auto start = link.Command(cmd::kQueryScene, 0, 0, 0);
    if (!start.Ok())
        return;
    for (uint32_t scene = 0; scene < kSceneCount && !link.ShouldExit(); ++scene)
        if (!link.Command(cmd::kChangeScene, 0, 1, scene).Ok() || link.ShouldExit()
            || !link.Command(command, effectId, 0, value).Ok())
            return;
    if (!link.ShouldExit())
        link.Command(cmd::kChangeScene, 0, 1, start.arg3);
}

bool ReadFloat(JobLink& link, uint32_t effectId, uint32_t paramId, float& value)
{
    juce::String text;
    return GetParamValue(link, effectId, paramId, value, text);
}

void WriteFloat(JobLink& link, uint32_t command, uint32_t effectId, uint32_t paramId, float value)
{
    link.Command(command, effectId, paramId, comm::FloatToWord(value));
}

juce::String SceneName(const PresetStateBlock& block, uint32_t scene)
{
    jassert(scene < block.sceneNames.size());
    return block.sceneNames[scene].trim();
}

void ResetChannelsOf(JobLink& link, uint32_t effectId)
{
    BlockStateRecord state;
    if (link.ShouldExit() || !link.QueryBlockState(static_cast<uint16_t>(effectId), state))
        return;
    const uint32_t channels = state.ChannelCount();
    for (uint32_t c = 0; c < channels; ++c)
    {
        if (link.ShouldExit())
            return;
        link.Command(cmd::kSetChannel, effectId, 0, c);
        if (link.ShouldExit())
            return;
        link.Command(cmd::kResetBlock, effectId, 0, 0);
    }
    link.Command(cmd::kSetChannel, effectId, 0, 0);
}
}

juce::Array<uint16_t> OutputBlockIds(const PresetStateBlock& block)
{
    juce::Array<uint16_t> ids;
    for (const auto& cell : block.cells)
        if (cell.effectId >= kestrel::kEffectIdOutput1 && cell.effectId <= kestrel::kEffectIdOutput4)
            ids.addIfNotAlreadyThere(cell.effectId);
    return ids;
}

void SetChannelInAllScenes(JobLink& link, uint32_t argument)
{
    SetInAllScenes(link, cmd::kSetChannel, argument & 0xFFFF, argument >> 16);
}

void SetBypassInAllScenes(JobLink& link, uint32_t argument)
{
    SetInAllScenes(link, cmd::kSetBypass, argument & 0xFFFF, argument >> 16);
}

void BypassAllBlocks(JobLink& link, uint32_t bypass)
{
    PresetStateBlock block;
    if (!link.QueryCurrentState(false, block) || link.ShouldExit())
        return;
    for (const auto& cell : block.cells)
    {
        if (link.ShouldExit())
            return;
        if (IsSetByBypassAll(cell.effectId) && !link.Command(cmd::kSetBypass, cell.effectId, 0, bypass).Ok())
            return;
    }
}

void CopyScene(JobLink& link, uint32_t argument)
{
    const uint32_t source = argument & 0xFFFF;
    const uint32_t mask = argument >> 16;
    PresetStateBlock block;
    const bool held = link.QueryCurrentState(false, block);
    const juce::String name = held && source < kSceneCount ? SceneName(block, source) : juce::String();
    juce::Array<uint32_t> targets;
    for (uint32_t t = 0; t < kSceneCount; ++t)
        if ((mask & (1u << t)) != 0)
            targets.add(t);

    for (const auto t : targets)
    {
        if (link.ShouldExit())
            return;
        link.Command(cmd::kCopyScene, 0, 0, 0, { static_cast<uint8_t>(t), static_cast<uint8_t>(source) });
    }
    for (const auto t : targets)
    {
        if (link.ShouldExit())
            return;
        SetSceneName(link, t, name);
    }
    for (const auto t : targets)
        for (const auto offset : kControllerSceneOffsets)
        {
            if (link.ShouldExit())
                return;
            float value = 0;
            if (ReadFloat(link, kestrel::kEffectIdControllers, offset + source, value))
                WriteFloat(link, cmd::kSetValue, kestrel::kEffectIdControllers, offset + t, value);
        }
    for (const auto output : OutputBlockIds(block))
    {
        if (link.ShouldExit())
            return;
        float value = 0;
        if (!ReadFloat(link, output, kOutputSceneParam + source, value))
            continue;
        for (const auto t : targets)
            if (t != source
                && !link.Command(cmd::kSetValueAsPanel, output, kOutputSceneParam + t, comm::FloatToWord(value))
                        .completed)
                break;
    }
}

void SwapScenes(JobLink& link, uint32_t argument)
{
    const uint32_t sceneA = argument & 0xFFFF;
    const uint32_t sceneB = argument >> 16;
    PresetStateBlock block;
    const bool held = link.QueryCurrentState(false, block);
    if (sceneB >= kSceneCount)
        return;
    if (held && !link.ShouldExit())
        link.Command(comm::CommandIds::SwapScenes.For(link.ModelByte()), 0, 0, 0,
                     { static_cast<uint8_t>(sceneB), static_cast<uint8_t>(sceneA) });
    if (link.ShouldExit())
        return;
    float valueA = 0;
    float valueB = 0;
    for (const auto offset : kControllerSceneOffsets)
    {
        if (link.ShouldExit())
            return;
        ReadFloat(link, kestrel::kEffectIdControllers, offset + sceneA, valueA);
        ReadFloat(link, kestrel::kEffectIdControllers, offset + sceneB, valueB);
        if (link.ShouldExit())
            return;
        WriteFloat(link, cmd::kSetValue, kestrel::kEffectIdControllers, offset + sceneA, valueB);
        WriteFloat(link, cmd::kSetValue, kestrel::kEffectIdControllers, offset + sceneB, valueA);
    }
    const auto outputs = held ? OutputBlockIds(block) : juce::Array<uint16_t>();
    if (sceneA != sceneB)
        for (const auto output : outputs)
        {
            if (link.ShouldExit())
                return;
            float outA = 0;
            float outB = 0;
            if (ReadFloat(link, output, kOutputSceneParam + sceneA, outA)
                && ReadFloat(link, output, kOutputSceneParam + sceneB, outB))
            {
                WriteFloat(link, cmd::kSetValueAsPanel, output, kOutputSceneParam + sceneA, outB);
                WriteFloat(link, cmd::kSetValueAsPanel, output, kOutputSceneParam + sceneB, outA);
            }
        }
    if (link.ShouldExit())
        return;
    link.Command(cmd::kChangeScene, 0, 1, sceneB);
    if (!link.ShouldExit())
        link.Command(cmd::kChangeScene, 0, 1, sceneA);
}

void RevertPreset(JobLink& link, uint32_t preset)
{
    link.SetProgressText("Reverting preset...");
    uint32_t revert = 0;
    if (link.ShouldExit() || !GetLayoutValue(link, kestrel::kEffectIdGlobal, kNoRedundantPcParam, revert))
        return;
    if (revert != 0
        && (link.ShouldExit()
            || !link.Command(cmd::kSetValue, kestrel::kEffectIdGlobal, kNoRedundantPcParam, comm::FloatToWord(0.0f))
                    .completed))
        return;
    if (link.ShouldExit() || !link.Command(cmd::kChangePreset, 0, 0, preset).Ok())
        return;
    if (revert != 0 && !link.ShouldExit())
        WriteFloat(link, cmd::kSetValue, kestrel::kEffectIdGlobal, kNoRedundantPcParam,
                   static_cast<float>(static_cast<int32_t>(revert)));
}

void ClearPreset(JobLink& link)
{
    link.SetProgressText("Clearing preset...");
    if (link.ShouldExit())
        return;
    for (uint32_t cell = 0; cell < static_cast<uint32_t>(kGridCellCount); ++cell)
    {
        if (link.ShouldExit())
            return;
        link.Command(cmd::kSelectCell, 0, 0, cell);
        if (link.ShouldExit())
            return;
        link.Command(cmd::kDeleteBlock, 0, 0, 0);
    }
    if (link.ShouldExit())
        return;
    link.Command(cmd::kSelectCell, 0, 0, 0);
    ResetChannelsOf(link, kestrel::kEffectIdControllers);
    ResetChannelsOf(link, kestrel::kEffectIdPerformance);
    if (link.ShouldExit())
        return;
    link.Command(cmd::kSetPresetName, 0, 0, 0, NameField("<EMPTY>"));
    for (uint32_t scene = 0; scene < kSceneCount && !link.ShouldExit(); ++scene)
        SetSceneName(link, scene, {});
}
}
