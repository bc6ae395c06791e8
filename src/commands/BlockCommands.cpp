/*
 * Turns command ids into edits of the selected or edited block, mostly by starting one of the
 * device's operations and filling in its arguments. Each handler checks its pointers, the block
 * and, in most cases, whether the same operation is still running, and returns quietly if one of
 * these fails. A cut is the one command that spans two calls: it starts a block copy and sets a
 * pending flag, and FinishPendingCut deletes the selection later. Pasting either overwrites a
 * block of the clipboard's type or first inserts a free one of that type.
 */
#include "commands/BlockCommands.h"
#include "app/AppCommandIds.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "comm/wire/SysExFunction.h"
#include "commands/CommandArithmetic.h"
#include "device/FixedEffectIds.h"
#include "device/GridEditOperations.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include <optional>

namespace commands
{
namespace
{
// Lies outside the 84 cells of the grid, and still does when cut to eight bits, where it becomes
// 0xFF.
constexpr juce::uint32 kNoCell = 0xFFFFFFFFu;

// Block type of an effect id for the clipboard checks: types the table lacks or beyond 60 count as 0.
int BlockTypeForCommands(juce::uint32 effectId)
{
    const int type = effects::EffectIdToBlockType(effectId);
    return type >= 0 && type <= 60 ? type : 0;
}

juce::uint32 CellIndex(int row, int column)
{
    if (row < 0 || column < 0 || row >= 6 || column >= 14)
        return kNoCell;
    // Cells are numbered down the columns, six to a column: row 2, column 3 is 2 + 3 * 6 = 20, and
    // the last cell is 5 + 13 * 6 = 83.
    return (juce::uint32)(row + column * 6);
}

// Block 0 means no block, and shunts are left out as well, so copy, cut, paste and reset do not
// act on either.
bool IsActingBlock(juce::uint32 effectId)
{
    return effectId != 0 && !effects::IsNamedShuntId(effectId);
}

// Bypass/Engage on every block: the blocks are engaged when all those with a known state are bypassed, else
// bypassed; none when no state is known. Sent as it is, the toggle is a value the device refuses.
std::optional<juce::uint32> OppositeBypassOfGrid(const device::NexoDeviceManager& device)
{
    juce::Array<device::GridCell> cells;
    device.CurrentPreset().GetGridCells(cells);
    bool known = false;
    for (const auto& cell : cells)
    {
        device::BlockStateRecord record;
        // A cell counts only if bypass-all applies to its block and the record found really
        // belongs to that id. Anything else is an unknown state and must not sway the result.
        if (!device::IsSetByBypassAll(cell.effectId) || !device.CurrentPreset().GetBlockState(cell.effectId, record)
            || record.EffectId() != cell.effectId)
            continue;
        // A single engaged block settles it: states 1, 0 give 1 (bypass all), while 1, 1 run
        // through the loop and give 0 (engage all).
        if (record.Bypass() == 0)
            return 1u;
        known = true;
    }
    return known ? std::optional<juce::uint32>(0u) : std::nullopt;
}

juce::String BlockTypeName(int blockType)
{
    juce::String name;
    effects::GetBlockTypeName(blockType, name);
    return name;
}
}

bool BlockCommands::Perform(int id)
{
    // The channel commands are tried only when the block commands do not know the id, so an id
    // handled by the first is never carried out twice.
    return PerformBlockCommand(id) || PerformChannelCommand(id);
}

// True means the id belongs here, not that something was done: a handler that gives up on a
// missing grid or a running operation still counts as handled.
bool BlockCommands::PerformBlockCommand(int id)
{
    switch (id)
    {
        case app::cmd::kBlockCut: CutBlock(); return true;
        case app::cmd::kBlockCopy: CopyBlock(); return true;
        case app::cmd::kBlockPaste: PasteBlock(); return true;
        case app::cmd::kBlockDelete:
            if (m_context.grid != nullptr)
                m_context.grid->DeleteSelectedBlocks();
            return true;
        case app::cmd::kDisconnectAll:
            if (m_context.grid != nullptr)
                m_context.grid->DisconnectAll();
            return true;
        // Mode 0 engages, 1 bypasses and 2 toggles. Only the toggle is limited to the current
        // scene; the plain Bypass and Engage commands below pass allScenes.
        case app::cmd::kBypassEngage: SetBlockBypass(2, false); return true;
        case app::cmd::kBlockInformation:
            if (m_context.grid != nullptr)
                m_context.grid->ToggleBlockInformation();
            return true;
        case app::cmd::kNextChannel: NextChannel(); return true;
        case app::cmd::kResetCurrentChannel: ResetCurrentChannel(); return true;
        // The direction codes are 4 left, 5 right, 6 up and 7 down, and go unchanged to
        // StartMoveBlock.
        case app::cmd::kMoveEntireRowUp: MoveRowOrColumn(6); return true;
        case app::cmd::kMoveEntireRowDown: MoveRowOrColumn(7); return true;
        case app::cmd::kMoveEntireColumnLeft: MoveRowOrColumn(4); return true;
        case app::cmd::kMoveEntireColumnRight: MoveRowOrColumn(5); return true;
        case app::cmd::kBypass: SetBlockBypass(1, true); return true;
        case app::cmd::kEngage: SetBlockBypass(0, true); return true;
        case app::cmd::kCopyCurrentChannelToClipboard: CopyChannelToClipboard(); return true;
        case app::cmd::kPasteClipboardToCurrentChannel: PasteChannelClipboard(); return true;
        case app::cmd::kCopyCurrentChannelToAllChannels: CopyChannelToAll(); return true;
        case app::cmd::kUndo: UndoRedo(true); return true;
        case app::cmd::kRedo: UndoRedo(false); return true;
        default: return false;
    }
}

void BlockCommands::CopyBlock()
{
    // Takes the editor's block into account, unlike a cut, which works on the grid's selection
    // alone. A copy already under way is left to finish, so its block id is not overwritten.
    const auto block = m_context.EditorFirstBlock();
    if (IsActingBlock(block) && m_context.device != nullptr
        && !m_context.device->Operations().IsRunning(device::OP_BLOCK_COPY))
    {
        auto& op = m_context.device->Operations().Get(device::OP_BLOCK_COPY);
        m_context.device->Operations().Start(&op);
        op.m_effectId = block;
    }
}

// The selection is deleted only after its copy has ended well, so a failed copy loses no block.
void BlockCommands::CutBlock()
{
    // A second cut is ignored until FinishPendingCut has cleared the flag, because there is only
    // one flag and one copy operation to wait for.
    if (m_context.grid == nullptr || m_context.device == nullptr || m_cutPending)
        return;
    const auto block = m_context.grid->GetSelectedEffectId();
    if (!IsActingBlock(block) || m_context.device->Operations().IsRunning(device::OP_BLOCK_COPY))
        return;
    auto& op = m_context.device->Operations().Get(device::OP_BLOCK_COPY);
    m_context.device->Operations().Start(&op);
    op.m_effectId = block;
    m_cutPending = true;
}

// Returns with the cut still pending while the copy runs, so it can be called repeatedly until the
// copy has ended.
void BlockCommands::FinishPendingCut()
{
    if (!m_cutPending || m_context.device == nullptr || m_context.device->Operations().IsRunning(device::OP_BLOCK_COPY))
        return;
    // Cleared before the result is looked at, so a failed copy drops the cut for good and a
    // successful one deletes only once.
    m_cutPending = false;
    // Completion alone is not enough: the clipboard must also hold a real block type, or the
    // deletion would lose a block that cannot be pasted back.
    if (m_context.device->Operations().Get(device::OP_BLOCK_COPY).m_result == app::kStateMachineCompleted
        && m_context.device->Clipboards().Block().blockType != kestrel::kBlockTypeNull && m_context.grid != nullptr)
        m_context.grid->DeleteSelectedBlocks();
}

void BlockCommands::PasteBlock()
{
    if (m_context.device == nullptr || m_context.grid == nullptr
        || m_context.device->Operations().IsRunning(device::OP_BLOCK_PASTE))
        return;
    int row = 0, column = 0;
    juce::uint16 target = 0;
    // Controllers shown in the editor take precedence and need no selected cell. Otherwise a cell
    // must be selected, though it may be empty, in which case the target is 0.
    if (m_context.EditorEffectId() == kestrel::kEffectIdControllers)
        target = kestrel::kEffectIdControllers;
    else if (m_context.grid->GetSelectedCell(row, column))
        target = m_context.grid->GetSelectedEffectId();
    else
        return;

    // Type 0 marks an empty clipboard. Leaving here also keeps it from matching a target whose
    // type counts as 0.
    const int clipboardType = (int) m_context.device->Clipboards().Block().blockType;
    if (clipboardType == 0)
        return;
    juce::uint32 inserted = 0;
    // A block of the clipboard's type is overwritten in place. Any other target, or an empty cell,
    // takes the branch that inserts a new block of that type.
    if (target != 0 && BlockTypeForCommands(target) == clipboardType)
        m_context.grid->SetPasteTargetBlock(target);
    else
    {
        // FindFree and FindInsertable are asked in turn so that the user learns which limit was
        // hit: no unused block of the type, or no room in the preset. The id from the second call
        // is the one inserted.
        juce::uint16 freeId = 0;
        if (!m_context.device->EffectIds().FindFree(clipboardType, &freeId))
        {
            m_context.Refuse("Block Paste", "Unable to complete Block Paste.\nAll available "
                                                + BlockTypeName(clipboardType) + " blocks are in use.");
            return;
        }
        if (!m_context.device->EffectIds().FindInsertable(clipboardType, &freeId))
        {
            m_context.Refuse("Block Paste", "Unable to complete Block Paste.\nThe preset has no more room for another "
                                                + BlockTypeName(clipboardType) + " block.");
            return;
        }
        // Checked before anything is sent, since the paste below relies on its own insertion
        // having been requested first.
        if (m_context.device->Operations().IsRunning(device::OP_INSERT_BLOCK))
            return;
        m_context.grid->SetPasteTargetCell(row, column);
        const auto cell = CellIndex(row, column);
        m_context.device->InsertBlockAt((juce::uint8)(cell & 0xFF), freeId);
        target = freeId;
        // Tells PasteBlock that its target has only just been inserted; an overwritten block
        // passes 0.
        inserted = 1;
    }
    if (IsActingBlock(target))
        m_context.device->PasteBlock(target, nullptr, inserted);
}

void BlockCommands::ResetCurrentChannel()
{
    // With the controllers in the editor this id stands and the grid is not needed. Otherwise the
    // first selected button on the grid decides.
    juce::uint16 block = kestrel::kEffectIdControllers;
    if (m_context.EditorEffectId() != kestrel::kEffectIdControllers)
    {
        if (m_context.grid == nullptr)
            return;
        block = m_context.grid->GetFirstSelectedButtonEffectId();
    }
    if (!IsActingBlock(block) || m_context.device == nullptr
        || m_context.device->Operations().IsRunning(device::OP_RESET_BLOCK))
        return;
    auto& op = m_context.device->Operations().Get(device::OP_RESET_BLOCK);
    m_context.device->Operations().Start(&op);
    op.m_effectId = block;
}

void BlockCommands::SetBlockBypass(int mode, bool allScenes)
{
    if (m_context.device == nullptr || m_context.grid == nullptr)
        return;
    const auto block = m_context.grid->GetSelectedEffectId();
    const auto model = m_context.device->GetModelId();
    // An id of 0xFFFF addresses the whole grid. The toggle is first resolved to 0 or 1 from the
    // known block states, and nothing is sent when no state is known.
    if (block == 0xFFFF)
    {
        const auto bypass = mode > 1 ? OppositeBypassOfGrid(*m_context.device) : std::optional<juce::uint32>(mode);
        if (model == comm::MODEL_KESTREL && bypass.has_value())
            m_context.StartWithArgument(device::OP_BYPASS_ALL_BLOCKS, *bypass);
        return;
    }
    // Also stops an empty cell, as id 0 fails this test, along with block kinds such as mixers and
    // shunts.
    if (!IsEffectIdOfModel16B(block, model))
        return;
    if (allScenes)
    {
        // The mode sits in the upper half and the block in the lower: mode 1 for block 58 gives
        // 0x1003A. A toggle does not come this way, since Perform passes mode 2 with allScenes
        // false.
        m_context.StartWithArgument(device::OP_BYPASS_ALL_SCENES, ((juce::uint32) mode << 16) | block);
        return;
    }
    if (m_context.device->Operations().IsRunning(device::OP_BYPASS_BLOCK))
        return;
    if (mode > 1)
    {
        // Bypass/Engage: the device is told the opposite of the state it last reported. Sent as it is, the
        // toggle would only ask the device for its state.
        device::BlockStateRecord record;
        // Without a reported state there is no opposite to send, so the command ends here.
        if (!m_context.device->CurrentPreset().GetBlockState(block, record))
            return;
        mode = record.Bypass() != 0 ? 0 : 1;
    }
    auto& op = m_context.device->Operations().Get(device::OP_BYPASS_BLOCK);
    m_context.device->Operations().Start(&op);
    op.m_effectId = block;
    op.m_argumentB = (juce::uint32) mode;
}

void BlockCommands::NextChannel()
{
    if (m_context.device == nullptr)
        return;
    const auto block = m_context.EditorFirstBlock();
    if (block == 0)
        return;
    device::BlockStateRecord record;
    if (!m_context.device->CurrentPreset().GetBlockState(block, record))
        return;
    const auto count = record.ChannelCount();
    const auto effectId = record.EffectId();
    // The id is taken from the record, not from the selection, so it is checked again: 0, values
    // that are negative as signed numbers, and shunts are refused, as is a block without channels.
    if (count < 1 || (juce::int32) effectId <= 0 || effects::IsNamedShuntId(effectId))
        return;
    // Wraps around at the end: with four channels, channel 2 goes to 3 and channel 3 back to 0. A
    // channel number beyond the count also leads to 0.
    const auto next = record.Channel() + 1 >= count ? 0u : record.Channel() + 1;
    m_context.device->SetChannel((juce::uint16) effectId, (juce::uint16) next, false);
}

void BlockCommands::MoveRowOrColumn(int direction)
{
    int row = 0, column = 0;
    if (m_context.grid == nullptr || m_context.device == nullptr || !m_context.grid->GetSelectedCell(row, column)
        || m_context.device->Operations().IsRunning(device::OP_MOVE_BLOCK))
        return;
    // Worked out before the question is asked, so the cell that moves is the one selected when the
    // command was given.
    const auto cell = CellIndex(row, column);
    // Without a prompt object the move is not made at all, as nobody could confirm it.
    if (m_context.prompts == nullptr
        || !m_context.prompts->AskOkCancel(
            app::UiPrompts::Icon::Warning, "Corvane",
            m_context.Translated(122, "Moving Rows or columns moves blocks but does not preserve "
                                      "cables/connections.\nIt is recommended to turn down your "
                                      "speakers and check the preset after you perform a \"Move\" "
                                      "operation."),
            "OK", "Cancel", m_context.content))
        return;
    device::StartMoveBlock(*m_context.device, cell, (juce::uint32) direction, 1);
}

void BlockCommands::CopyChannelToClipboard()
{
    const auto block = m_context.EditorFirstBlock();
    if (m_context.device == nullptr || !IsActingBlock(block)
        || m_context.device->Operations().IsRunning(device::OP_CHANNEL_COPY))
        return;
    // Stays 0, the first channel, if the lookup supplies no value, because its result is not
    // checked.
    juce::uint32 channel = 0;
    m_context.device->CurrentPreset().GetBlockChannel(block, channel);
    auto& op = m_context.device->Operations().Get(device::OP_CHANNEL_COPY);
    m_context.device->Operations().Start(&op);
    op.m_effectId = block;
    op.m_channel = channel;
}

void BlockCommands::PasteChannelClipboard()
{
    if (m_context.device == nullptr)
        return;
    const auto block = m_context.EditorFirstBlock();
    // Unlike the silent exits elsewhere, a type mismatch is reported to the user. Ids without a
    // type in 0..60 compare as type 0.
    if ((int) m_context.device->Clipboards().Channel().blockType != BlockTypeForCommands(block))
    {
        if (m_context.prompts != nullptr)
            m_context.prompts->ShowMessage(
                app::UiPrompts::Icon::Warning, "Corvane",
                "Unable to complete Paste the channel clipboard.\nThe clipboard does not match "
                "the selected block type.",
                m_context.content);
        return;
    }
    juce::uint32 channel = 0;
    m_context.device->CurrentPreset().GetBlockChannel(block, channel);
    // Equal types do not prove that there is a block to paste to, as an unknown type counts as 0.
    // This check holds back block 0 and the shunts.
    if (IsActingBlock(block))
        m_context.device->PasteChannel(block, (juce::uint16) channel, nullptr, 0);
}

void BlockCommands::CopyChannelToAll()
{
    const auto block = m_context.EditorFirstBlock();
    if (m_context.device == nullptr || !IsActingBlock(block))
        return;
    juce::uint32 channel = 0;
    m_context.device->CurrentPreset().GetBlockChannel(block, channel);
    // Both values share one 32-bit argument, with the channel on top: channel 2 of block 58 is
    // 0x2003A.
    m_context.StartWithArgument(device::OP_CHANNEL_COPY_TO_ALL, (channel << 16) | block);
}

void BlockCommands::UndoRedo(bool undo)
{
    // The undo manager is asked for on each call, so the command follows the focus. With no
    // callback or no manager nothing happens.
    auto* manager = m_context.actions.focusedUndoManager ? m_context.actions.focusedUndoManager() : nullptr;
    if (manager == nullptr)
        return;
    if (undo)
        manager->undo();
    else
        manager->redo();
}

bool BlockCommands::PerformChannelCommand(int id)
{
    // The channel is the distance from the first id of the range, so the ids for A to F must stay
    // consecutive and in order; A gives channel 0.
    if (InRange(id, app::cmd::kBlockChannelA, app::cmd::kBlockChannelF))
        SetChannelOfBlock(id - app::cmd::kBlockChannelA, false);
    else if (InRange(id, app::cmd::kSetToA, app::cmd::kSetToF))
        SetChannelOfBlock(id - app::cmd::kSetToA, true);
    else if (InRange(id, app::cmd::kCopyChannelAToChannelB, app::cmd::kCopyChannelFToChannelE))
        CopyChannel(id);
    else
        return false;
    return true;
}

// The editor's block, else the grid's, switched to the channel in the current scene or in every scene.
void BlockCommands::SetChannelOfBlock(int channel, bool allScenes)
{
    if (m_context.device == nullptr || m_context.grid == nullptr || !m_context.editorEffectId)
        return;
    const auto block = m_context.EditorFirstBlock();
    // Uses the channel variant of the id test, which accepts the controllers but refuses shunts
    // and block 0.
    if (!IsEffectIdOfModel16A(block, m_context.device->GetModelId()))
        return;
    m_context.device->SetChannel(block, (juce::uint16) channel, allScenes);
}

// One channel of the editor's block (else the grid's) copied over another of the same block.
void BlockCommands::CopyChannel(int id)
{
    const auto channels = ChannelCopyChannels(id);
    // ids in the copy range that name no channel pair yield no value and end here, yet Perform
    // still reports them as handled.
    if (!channels || m_context.device == nullptr || !m_context.editorEffectId)
        return;
    const auto block = m_context.EditorFirstBlock();
    if (block == 0 || effects::IsNamedShuntId(static_cast<std::uint32_t>(block))
        || m_context.device->Operations().IsRunning(device::OP_COPY_CHANNEL))
        return;
    auto& op = m_context.device->Operations().Get(device::OP_COPY_CHANNEL);
    m_context.device->Operations().Start(&op);
    op.m_effectId = block;
    // Source and destination are the same block; only the two channel arguments, source first,
    // tell them apart.
    op.m_copySource = block;
    op.m_copyArg1 = (juce::uint32) channels->first;
    op.m_copyArg2 = (juce::uint32) channels->second;
}
}
