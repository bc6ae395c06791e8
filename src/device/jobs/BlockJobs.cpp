/*
 * Moves blocks between the device and BlockRecord objects through a JobLink. Copying stores a
 * block's dump together with the dumps of its modifiers; pasting re-addresses or merges the block
 * dump, sends it, and re-creates the modifiers afterwards. The channel-to-all job is a copy into a
 * temporary record followed by a channel paste onto the same block. Long loops ask ShouldExit
 * between items, so an exit request can leave a list or a paste partly done.
 */
#include "device/jobs/BlockJobs.h"
#include "device/FixedEffectIds.h"
#include "device/jobs/BlockDumpBytes.h"
#include "device/jobs/ChannelMerge.h"
#include "device/jobs/JobRequests.h"
#include "effects/EffectDefinitionSet.h"
#include "effects/EffectNames.h"
#include "effects/EffectTypes.h"

namespace device::jobs
{
namespace
{
// Position among a modifier dump's values that PasteModifiers overwrites with the destination
// effect id.
constexpr size_t kModifierTargetIndex = 8;

juce::String EffectName(uint16_t effectId)
{
    juce::String name;
    effects::GetEffectName(effectId, name);
    return name;
}

// The list owns the record and holds it before it is filled, so a block whose state cannot be read
// still leaves an entry with its type and id but no dump.
void AppendCopy(JobLink& link, uint16_t effectId, BlockList& blocks)
{
    CopyBlock(link, *blocks.add(new effects::BlockRecord()), effectId);
}

// The modifier on the destination's parameter: the one there, or a new one.
bool FindOrAssignModifier(JobLink& link, uint16_t destination, uint32_t paramId, uint32_t& id)
{
    // Id 0 means the parameter has no modifier. Both that and a failed read lead to the assign
    // command, whose reply carries the new id in arg3.
    if (GetModifierId(link, destination, paramId, id) && id != 0)
        return true;
    const auto assigned = link.Command(cmd::kAssignModifier, destination, paramId, 0);
    id = assigned.arg3;
    return assigned.Ok();
}
}

void CopyBlock(JobLink& link, effects::BlockRecord& record, uint16_t effectId)
{
    if (effects::IsShuntBlockId(effectId))
        return;
    record.blockType = static_cast<juce::uint32>(effects::StoreBlockTypeOf(effectId).value_or(0));
    record.blockId = effectId;
    link.SetProgressText("Copying block: " + EffectName(effectId));
    BlockStateRecord state;
    // The state supplies the parameter count that bounds the modifier scan; without it neither
    // dump nor modifiers are read.
    if (!link.QueryBlockState(effectId, state))
        return;
    juce::MemoryBlock dump;
    if (link.ReadBlockDump(effectId, dump))
        record.SetBuffer(dump);
    for (uint32_t p = 0; p < state.ParameterCount() && !link.ShouldExit(); ++p)
    {
        uint32_t modifierId = 0;
        // The link rules out parameters that cannot carry a modifier before the device is asked,
        // which saves a request for each of them.
        if (!link.MayCarryModifier(effectId, p) || !GetModifierId(link, effectId, p, modifierId) || modifierId == 0)
            continue;
        juce::MemoryBlock modifierDump;
        // A modifier is dumped like a block, with its own id in place of an effect id, and is
        // filed under the parameter it sits on.
        if (link.ReadBlockDump(static_cast<uint16_t>(modifierId), modifierDump))
            record.AddModifier(static_cast<juce::uint16>(p), modifierDump);
    }
}

void CopyBlocks(JobLink& link, uint32_t argument, BlockList& blocks)
{
    blocks.clear();
    const auto effectId = static_cast<uint16_t>(argument & 0xFFFF);
    if (argument != 0)
    {
        AppendCopy(link, effectId, blocks);
        return;
    }
    link.SetProgressText({});
    PresetStateBlock block;
    if (!link.QueryCurrentState(false, block) || link.ShouldExit())
        return;
    for (const auto& cell : block.cells)
    {
        if (link.ShouldExit())
            return;
        // Cells with id 0 and named shunts get no record, so the list can be shorter than the
        // grid.
        if (cell.effectId != 0 && !effects::IsNamedShuntId(cell.effectId))
            AppendCopy(link, cell.effectId, blocks);
    }
    for (const auto effect : { kestrel::kEffectIdControllers, kestrel::kEffectIdPerformance })
        if (!link.ShouldExit())
            AppendCopy(link, effect, blocks);
}

void PasteBlocks(JobLink& link, const BlockList& blocks, uint16_t destination, juce::Array<BlockStateRecord>& states)
{
    states.clearQuick();
    juce::MemoryBlock bytes;
    for (const auto* record : blocks)
    {
        if (link.ShouldExit())
            return;
        link.SetProgressText("Pasting block: " + EffectName(destination));
        if (!record->blockDumps.empty())
            bytes = record->blockDumps.front();
        // The id is rewritten in a copy; the stored record keeps its dump and can be pasted again
        // elsewhere.
        juce::MemoryBlock retargeted(bytes);
        const bool sent =
            RetargetBlockDump(link.ModelByte(), retargeted, destination) && link.SendMultiMessageAndWait(retargeted);
        link.SetProgressText("Assigning modifiers...");
        if (sent)
            PasteModifiers(link, *record, destination);
        BlockStateRecord state;
        // Asked even when the dump was not sent, so states shows what the block holds after the
        // attempt.
        if (!link.ShouldExit() && link.QueryBlockState(destination, state))
            states.add(state);
    }
}

void PasteModifiers(JobLink& link, const effects::BlockRecord& record, uint16_t destination)
{
    for (const auto& modifier : record.modifiers)
    {
        if (link.ShouldExit())
            return;
        uint32_t modifierId = 0;
        // A parameter that gets no modifier is passed over and the remaining ones are still tried.
        if (!FindOrAssignModifier(link, destination, modifier.parameterId, modifierId) || link.ShouldExit())
            continue;
        std::vector<uint32_t> values;
        if (!ReadBlockDumpValues(modifier.dump, values))
            continue;
        // The target is one of the values, not part of the header, so the dump is decoded and
        // rebuilt rather than only retargeted.
        if (values.size() > kModifierTargetIndex)
            values[kModifierTargetIndex] = destination;
        // Keeps the low 16 bits of each value: 0x12345 becomes 0x2345.
        for (auto& value : values)
            value &= 0xFFFF;
        juce::MemoryBlock dump;
        if (BuildBlockDumpBytes(link.ModelByte(), static_cast<uint16_t>(modifierId), values, dump))
            link.SendMultiMessageAndWait(dump);
    }
}

bool PasteChannel(JobLink& link, const effects::BlockRecord& record, uint16_t effectId, int channel)
{
    std::vector<uint32_t> source;
    // The stored dump is decoded first because it costs no request; an unusable record ends the
    // paste before the device is asked anything.
    if (record.blockDumps.empty() || !ReadBlockDumpValues(record.blockDumps.front(), source) || link.ShouldExit())
        return false;
    juce::MemoryBlock current;
    std::vector<uint32_t> destination;
    if (!link.ReadBlockDump(effectId, current) || !ReadBlockDumpValues(current, destination) || link.ShouldExit())
        return false;
    BlockStateRecord state;
    if (!link.QueryBlockState(effectId, state) || link.ShouldExit())
        return false;
    ChannelMergeInput merge;
    merge.source = &source;
    merge.sourceChannel = static_cast<int>(record.channel);
    merge.channelCount = static_cast<int>(state.ChannelCount());
    merge.paramCount = static_cast<int>(state.ParameterCount());
    merge.destinationChannel = channel;
    juce::MemoryBlock dump;
    // The merge changes the values just read from the device, so parameters outside the pasted run
    // go back with their current content.
    if (!MergeChannelValues(merge, destination) || !BuildBlockDumpBytes(link.ModelByte(), effectId, destination, dump)
        || !link.SendMultiMessageAndWait(dump))
        return false;
    if (!link.ShouldExit())
        PasteModifiers(link, record, effectId);
    // The result speaks for the dump alone: modifiers that were skipped or not taken do not turn
    // it false.
    return true;
}

void CopyChannelToAll(JobLink& link, uint32_t argument)
{
    const auto effectId = static_cast<uint16_t>(argument & 0xFFFF);
    effects::BlockRecord record;
    // Argument 0x0002003A means effect 0x3A and channel 2. If the copy brings no dump,
    // PasteChannel finds the record empty and sends nothing.
    record.channel = argument >> 16;
    CopyBlock(link, record, effectId);
    PasteChannel(link, record, effectId, -1);
}

void ConnectBlocks(JobLink& link, const juce::Array<juce::uint64>& connections)
{
    for (const auto entry : connections)
    {
        if (link.ShouldExit())
            return;
        // Entry 0x0000000500000201 gives arg3 = 5 and the payload bytes 0x01, 0x02, lowest byte
        // first.
        link.Command(cmd::kConnect, 0, 0, static_cast<uint32_t>(entry >> 32),
                     { static_cast<uint8_t>(entry & 0xFF), static_cast<uint8_t>((entry >> 8) & 0xFF) });
    }
}
void LoadLibrary(JobLink& link, effects::BlockLibraryManager* library)
{
    if (library != nullptr)
        library->Scan([&link](const juce::String& text) { link.SetProgressText(text); },
                      [&link] { return link.ShouldExit(); });
}
}
