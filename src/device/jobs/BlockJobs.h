#pragma once
#include "device/jobs/JobLink.h"
#include "effects/library/BlockLibraryManager.h"
#include "effects/library/BlockRecord.h"

// Copying blocks from the device with their modifiers, pasting them onto other blocks or channels, and
// sending the grid's connections.
namespace device::jobs
{
using BlockList = juce::OwnedArray<effects::BlockRecord>;

// Block type, effect id, block dump and the dumps of the modifiers on its parameters; nothing for a
// shunt.
void CopyBlock(JobLink& link, effects::BlockRecord& record, uint16_t effectId);
// Job 13: the list ends holding one record (effect id in bits 0-15), or with 0 one record per block of
// the grid followed by the Controllers and Performance blocks.
void CopyBlocks(JobLink& link, uint32_t argument, BlockList& blocks);
// Job 14: each record's dump, retargeted to the destination, then its modifiers; a dump whose header
// cannot be retargeted is not sent. The destination's new state is appended to states after each record.
void PasteBlocks(JobLink& link, const BlockList& blocks, uint16_t destination, juce::Array<BlockStateRecord>& states);
// Re-creates the record's modifiers on the destination block.
void PasteModifiers(JobLink& link, const effects::BlockRecord& record, uint16_t destination);
// Job 15 (one channel) and, with channel -1, the second half of job 16: merges the record's channel into
// the destination's values. Sends nothing unless the stored dump, the destination's dump and its state
// were all read and the channels lie inside the block; true when the dump was sent and accepted.
bool PasteChannel(JobLink& link, const effects::BlockRecord& record, uint16_t effectId, int channel);
// Job 16: effect id in bits 0-15, channel in bits 16-31.
void CopyChannelToAll(JobLink& link, uint32_t argument);
// Job 12: reloads the block library from its folder, showing a turning bar per file.
void LoadLibrary(JobLink& link, effects::BlockLibraryManager* library);
// Job 17: command 53 per entry, arg3 = the entry's high 32 bits, payload = its two lowest bytes.
void ConnectBlocks(JobLink& link, const juce::Array<juce::uint64>& connections);
}
