/*
 * Places blocks on the grid and pastes library blocks into them. InsertBlock does not touch the
 * grid itself: it packs the effect id into a command and sends it to the command target, and
 * Perform does the placing when it gets kInsertBlock with that id as argument. A library block
 * overwrites a target of the same type or goes into a newly inserted block, and its link to the
 * library is noted only if the paste is running afterwards. Commands that cannot be carried out
 * end quietly, except for the library refusals shown to the user.
 */
#include "commands/BlockInsertion.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/AppCommandIds.h"
#include "app/UiPrompts.h"
#include "commands/CommandArithmetic.h"
#include "device/GridEditOperations.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include "effects/library/BlockLibraryManager.h"

namespace commands
{
namespace
{
const char* const kLibraryInsertTitle = "Block Library Insert";

int InsertTypeOf(juce::uint32 effectId)
{
    const int type = effects::EffectIdToBlockType(effectId);
    // Types outside 0..60 count as 0, so such an id matches no library block with a real type.
    return type >= 0 && type <= 60 ? type : 0;
}

juce::String TypeNameOf(int blockType)
{
    juce::String name;
    effects::GetBlockTypeName(blockType, name);
    return name;
}
}

bool BlockInsertion::Perform(int id, juce::uint16 argument)
{
    switch (id)
    {
        // The first shunt id only says that a shunt is wanted; InsertBlock replaces it with a free
        // one.
        case app::cmd::kInsertShunt: InsertBlock((juce::uint32) effects::kFirstShuntId); return true;
        case app::cmd::kInsertBlock:
            if (m_context.grid != nullptr)
                m_context.grid->PlaceBlockInSelection(argument);
            return true;
        case app::cmd::kMoveBlock: StartBlockMove(argument); return true;
        case app::cmd::kInsertLibraryBlock: InsertLibraryBlock(argument); return true;
        case app::cmd::kUnlinkAllBlocksFromGlobal: UnlinkAllBlocks(); return true;
        case app::cmd::kSoftResetAmpChannel: SoftResetCurrentAmp(); return true;
        default: return false;
    }
}

void BlockInsertion::InsertBlock(juce::uint32 effectId)
{
    juce::Array<device::GridCell> cells;
    if (m_context.device != nullptr)
        m_context.device->CurrentPreset().GetGridCells(cells);
    if (m_context.content == nullptr)
        return;
    if (effects::IsNamedShuntId(effectId))
    {
        // Each shunt on the grid needs an id of its own, so the ids in use are gathered first.
        // When none is free, nothing is inserted.
        juce::Array<juce::uint16> used;
        for (const auto& cell : cells)
            used.add(cell.effectId);
        effectId = effects::FindFreeShuntId(used);
        if (effectId == effects::kNoFreeShuntId)
            return;
    }
    else if (!InRange(effectId, kestrel::kEffectIdInput1, kestrel::kLastEffectIdNamPlayer))
        return;
    // InvocationInfo has no field for an argument, so the effect id travels in the upper 16 bits
    // of the command id: block 58 is sent as 0x3A0000 plus kInsertBlock. The command id itself
    // must therefore fit in the lower 16 bits.
    juce::ApplicationCommandTarget::InvocationInfo info(
        (juce::CommandID)((effectId << 16) | static_cast<juce::uint32>(app::cmd::kInsertBlock)));
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::fromMenu;
    m_target.perform(info);
}

// The paste buffer takes the library block and the link is recorded only when the paste starts.
void BlockInsertion::InsertLibraryBlock(juce::uint16 libraryId)
{
    if (m_context.device == nullptr || m_context.grid == nullptr || m_context.library == nullptr)
        return;
    // Held until the method returns, because block points to an entry obtained from the library
    // and is still used by the paste calls.
    const juce::ScopedLock lock(m_context.library->GetLock());
    const auto* block = m_context.library->FindByIndex(libraryId);
    if (block == nullptr)
    {
        m_context.Refuse(kLibraryInsertTitle, "Unable to complete Library Insert.\nLibrary object not found.");
        return;
    }
    int row = 0, column = 0;
    const bool cellSelected = m_context.grid->GetSelectedCell(row, column);
    juce::uint16 target = 0;
    // The type of the library block comes first here: a performance block goes to its fixed id
    // whatever is selected or shown in the editor.
    if (block->blockType == kestrel::kBlockTypePerformance)
        target = kestrel::kEffectIdPerformance;
    else if (m_context.EditorEffectId() == kestrel::kEffectIdControllers)
        target = kestrel::kEffectIdControllers;
    else
        target = m_context.grid->GetSelectedEffectId();
    // Controllers and performance have fixed ids and need no cell; any other target does.
    if (!cellSelected && target != kestrel::kEffectIdControllers && target != kestrel::kEffectIdPerformance)
        return;

    const int type = (int) block->blockType;
    const bool oneChannel = block->channelFlag;
    // Same type: the existing block keeps its place and id, and only its contents are replaced,
    // for one channel or the whole block.
    if (target != 0 && InsertTypeOf(target) == type)
    {
        if (effects::IsNamedShuntId(target))
            return;
        juce::uint32 channel = 0;
        m_context.device->CurrentPreset().GetBlockChannel(target, channel);
        const int pasteOperation = oneChannel ? device::OP_CHANNEL_PASTE : device::OP_BLOCK_PASTE;
        if (m_context.device->Operations().IsRunning(pasteOperation))
            return;
        m_context.grid->SetPasteTargetBlock(target);
        if (oneChannel)
            m_context.device->PasteChannel(target, (juce::uint16) channel, block, 0);
        else
            m_context.device->PasteBlock(target, block, 0);
        // A running operation is the sign that the paste was accepted. The link names the pasted
        // channel, or -1 for the whole block.
        if (m_context.device->Operations().IsRunning(pasteOperation))
            m_context.library->SetChannelBlock(target, oneChannel ? (juce::int32) channel : -1, libraryId);
        return;
    }

    juce::uint16 freeId = 0;
    if (!m_context.device->EffectIds().FindFree(type, &freeId))
    {
        m_context.Refuse(kLibraryInsertTitle, "Unable to complete Library Insert.\nAll available " + TypeNameOf(type)
                                                  + " blocks are in use.");
        return;
    }
    if (!m_context.device->EffectIds().FindInsertable(type, &freeId))
    {
        m_context.Refuse(kLibraryInsertTitle,
                         "Unable to complete Library Insert.\nThe preset has no more room for another "
                             + TypeNameOf(type) + " block.");
        return;
    }
    const int pasteOperation = oneChannel ? device::OP_CHANNEL_PASTE : device::OP_BLOCK_PASTE;
    // Both operations must be idle before the insertion is sent, or a block could be inserted
    // without its paste following.
    if (m_context.device->Operations().IsRunning(device::OP_INSERT_BLOCK)
        || m_context.device->Operations().IsRunning(pasteOperation))
        return;
    // Same numbering as the grid commands, down the columns: row 2, column 3 is cell 20. A
    // position outside the grid becomes 0xFF.
    const juce::uint32 cell = row < 6 && column < 14 ? (juce::uint32)(row + column * 6) : 0xFFu;
    m_context.grid->SetPasteTargetCell(row, column);
    m_context.device->InsertBlockAt((juce::uint8) cell, freeId);
    // A newly inserted block takes a single-channel entry in channel 0, and the final 1 marks the
    // target as just inserted.
    if (oneChannel)
        m_context.device->PasteChannel(freeId, 0, block, 1);
    else
        m_context.device->PasteBlock(freeId, block, 1);
    if (m_context.device->Operations().IsRunning(pasteOperation))
        m_context.library->SetChannelBlock(freeId, oneChannel ? 0 : -1, libraryId);
}

void BlockInsertion::UnlinkAllBlocks()
{
    if (m_context.device == nullptr || m_context.prompts == nullptr)
        return;
    // Nothing is unlinked without an OK, and without a prompt object the method has already
    // returned.
    if (m_context.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                       "Are you sure you want to unlink all blocks in the current preset?", "OK",
                                       "Cancel", m_context.content))
        m_context.StartWithArgument(device::OP_UNLINK_ALL_GLOBAL_BLOCKS, 0);
}

void BlockInsertion::SoftResetCurrentAmp()
{
    if (m_context.device != nullptr)
        m_context.device->SoftResetAmpChannel(m_context.EditorFirstBlock());
}

void BlockInsertion::StartBlockMove(juce::uint16 argument)
{
    if (m_context.device == nullptr)
        return;
    // The 16-bit argument packs the cell, direction and count, which are unpacked here before the
    // move starts.
    const auto move = device::MoveDescriptor::Decode(argument);
    device::StartMoveBlock(*m_context.device, move.cellIndex, move.direction, move.count);
}
}
