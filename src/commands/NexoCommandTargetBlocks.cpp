/*
 * Turns block, channel, move and undo command ids into work on the device. PerformBlockCommand
 * picks the method; that method finds its block in the open editor or the grid selection, gives up
 * quietly when something it needs is absent, and then hands an operation to the device manager.
 * Operations run on after the method has returned, so a second request of the same kind is
 * generally turned away while one is running. Cutting therefore has two halves that share
 * m_cutPending: CutBlock starts a copy, and FinishPendingCut must be called later to delete the
 * blocks.
 */
#include "commands/NexoCommandTarget.h"
#include "device/GridEditOperations.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "commands/CommandArithmetic.h"
#include "device/FixedEffectIds.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include <optional>

namespace commands
{
namespace
{
// Cannot collide with a real cell, because grid indices run from 0 to 83.
constexpr juce::uint32 kNoCell = 0xFFFFFFFFu;

// Block type of an effect id for the clipboard checks: types the table lacks or beyond 60 count as 0.
int BlockTypeForCommands(juce::uint32 effectId)
{
    const int type = effects::EffectIdToBlockType(effectId);
    return type >= 0 && type <= 60 ? type : 0;
}

// Cells are numbered down each column of 6 rows, then on to the next of 14 columns: row 2, column
// 3 gives 2 + 3 * 6 = 20, and the last cell, row 5, column 13, gives 83.
juce::uint32 CellIndex(int row, int column)
{
    if (row < 0 || column < 0 || row >= 6 || column >= 14)
        return kNoCell;
    return (juce::uint32)(row + column * 6);
}

// Commands act on real blocks only: id 0 means no block, and named shunts are left out.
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
        // A record counts only if it carries the cell's own effect id; blocks without such a
        // record have no say in the result.
        if (!device::IsSetByBypassAll(cell.effectId) || !device.CurrentPreset().GetBlockState(cell.effectId, record)
            || record.EffectId() != cell.effectId)
            continue;
        // One engaged block settles it. States 1, 1, 0 give 1 (bypass all), while 1, 1 reach the
        // end and give 0 (engage all).
        if (record.Bypass() == 0)
            return 1u;
        known = true;
    }
    // An empty optional keeps "nothing known" apart from 0, which is a real request to engage.
    return known ? std::optional<juce::uint32>(0u) : std::nullopt;
}

juce::String BlockTypeName(int blockType)
{
    juce::String name;
    effects::GetBlockTypeName(blockType, name);
    return name;
}
}

// Gives 0 when no editor callback is set, which callers read as no block in the editor.
juce::uint16 NexoCommandTarget::EditorEffectId() const
{
    return m_editorEffectId ? m_editorEffectId() : juce::uint16(0);
}

// The editor's block wins over the grid selection, so a command follows what the user is editing.
// The result can be 0, or a shunt from the grid, so callers still have to test it.
juce::uint16 NexoCommandTarget::EditorFirstBlock() const
{
    const auto editor = EditorEffectId();
    if (editor != 0)
        return editor;
    return m_grid != nullptr ? m_grid->GetSelectedEffectId() : juce::uint16(0);
}

// Only shows the message; the caller has to return by itself. Without prompts the refusal is
// silent.
void NexoCommandTarget::Refuse(const juce::String& title, const juce::String& text)
{
    if (m_prompts != nullptr)
        m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, title, text, m_content);
}

// True means that the id belongs to this group, not that anything was done: a missing grid or a
// running operation still counts as handled.
bool NexoCommandTarget::PerformBlockCommand(int id)
{
    switch (id)
    {
        case 1200: CutBlock(); return true;
        case 1201: CopyBlock(); return true;
        case 1202: PasteBlock(); return true;
        case 1203:
            if (m_grid != nullptr)
                m_grid->DeleteSelectedBlocks();
            return true;
        case 1205:
            if (m_grid != nullptr)
                m_grid->DisconnectAll();
            return true;
        // Mode 2 asks for the opposite of the present state; 1 bypasses and 0 engages.
        case 1206: SetBlockBypass(2, false); return true;
        case 2512:
            if (m_grid != nullptr)
                m_grid->ToggleBlockInformation();
            return true;
        case 1207: NextChannel(); return true;
        case 1208: ResetCurrentChannel(); return true;
        // The numbers 4 to 7 are directions that go unchanged to StartMoveBlock.
        case 1210: MoveRowOrColumn(6); return true;
        case 1211: MoveRowOrColumn(7); return true;
        case 1212: MoveRowOrColumn(4); return true;
        case 1213: MoveRowOrColumn(5); return true;
        case 1214: SetBlockBypass(1, true); return true;
        case 1215: SetBlockBypass(0, true); return true;
        case 2509: CopyChannelToClipboard(); return true;
        case 2510: PasteChannelClipboard(); return true;
        case 2511: CopyChannelToAll(); return true;
        case 2542: UndoRedo(true); return true;
        case 2543: UndoRedo(false); return true;
        default: return false;
    }
}

void NexoCommandTarget::CopyBlock()
{
    const auto block = EditorFirstBlock();
    if (IsActingBlock(block) && m_deviceManager != nullptr
        && !m_deviceManager->Operations().IsRunning(device::OP_BLOCK_COPY))
    {
        // Get returns a reference to the operation's own record, so the IsRunning test above keeps
        // a second copy from rewriting the block id of one under way. Start comes before the
        // fields are filled, an order shared by the other methods here that fill a record
        // themselves.
        auto& op = m_deviceManager->Operations().Get(device::OP_BLOCK_COPY);
        m_deviceManager->Operations().Start(&op);
        op.m_effectId = block;
    }
}

// The selection is deleted only after its copy has ended well, so a failed copy loses no block.
void NexoCommandTarget::CutBlock()
{
    // A cut still waiting for its copy blocks a further one, since the single flag can track only
    // one.
    if (m_grid == nullptr || m_deviceManager == nullptr || m_cutPending)
        return;
    // Takes the grid's selection and not the editor's block, because the later deletion works on
    // the grid's selection too.
    const auto block = m_grid->GetSelectedEffectId();
    if (!IsActingBlock(block) || m_deviceManager->Operations().IsRunning(device::OP_BLOCK_COPY))
        return;
    auto& op = m_deviceManager->Operations().Get(device::OP_BLOCK_COPY);
    m_deviceManager->Operations().Start(&op);
    op.m_effectId = block;
    m_cutPending = true;
}

// Can be called at any time and as often as needed: it does nothing until a cut is pending and its
// copy has stopped running.
void NexoCommandTarget::FinishPendingCut()
{
    if (!m_cutPending || m_deviceManager == nullptr || m_deviceManager->Operations().IsRunning(device::OP_BLOCK_COPY))
        return;
    // Cleared before the result is looked at, so a failed copy also ends the cut and a new one can
    // start.
    m_cutPending = false;
    // Both must hold before blocks go: the copy reports completion and the clipboard really
    // contains a block.
    if (m_deviceManager->Operations().Get(device::OP_BLOCK_COPY).m_result == app::kStateMachineCompleted
        && m_deviceManager->Clipboards().Block().blockType != kestrel::kBlockTypeNull && m_grid != nullptr)
        m_grid->DeleteSelectedBlocks();
}

// Pastes over the selected block when its type equals the clipboard's; otherwise a new block of
// the clipboard's type is inserted at the selected cell and receives the data.
void NexoCommandTarget::PasteBlock()
{
    if (m_deviceManager == nullptr || m_grid == nullptr
        || m_deviceManager->Operations().IsRunning(device::OP_BLOCK_PASTE))
        return;
    int row = 0, column = 0;
    juce::uint16 target = 0;
    if (EditorEffectId() == kestrel::kEffectIdControllers)
        target = kestrel::kEffectIdControllers;
    else if (m_grid->GetSelectedCell(row, column))
        target = m_grid->GetSelectedEffectId();
    else
        return;

    // Type 0 means an empty clipboard, so there is nothing to look up or insert.
    const int clipboardType = (int) m_deviceManager->Clipboards().Block().blockType;
    if (clipboardType == 0)
        return;
    juce::uint32 inserted = 0;
    if (target != 0 && BlockTypeForCommands(target) == clipboardType)
        m_grid->SetPasteTargetBlock(target);
    else
    {
        juce::uint16 freeId = 0;
        // The two lookups tell two refusals apart: here no id of this type is free, while below an
        // id is free but the preset cannot take another such block.
        if (!m_deviceManager->EffectIds().FindFree(clipboardType, &freeId))
        {
            Refuse("Block Paste", "Unable to complete Block Paste.\nAll available " + BlockTypeName(clipboardType)
                                      + " blocks are in use.");
            return;
        }
        if (!m_deviceManager->EffectIds().FindInsertable(clipboardType, &freeId))
        {
            Refuse("Block Paste", "Unable to complete Block Paste.\nThe preset has no more room for another "
                                      + BlockTypeName(clipboardType) + " block.");
            return;
        }
        // Checked before the paste target is set, so an insertion already under way leaves the
        // grid untouched.
        if (m_deviceManager->Operations().IsRunning(device::OP_INSERT_BLOCK))
            return;
        m_grid->SetPasteTargetCell(row, column);
        const auto cell = CellIndex(row, column);
        // An index on the grid is at most 83, so it fits the byte that is passed.
        m_deviceManager->InsertBlockAt((juce::uint8)(cell & 0xFF), freeId);
        target = freeId;
        // Tells the paste that its target was inserted just now rather than already present.
        inserted = 1;
    }
    if (IsActingBlock(target))
        m_deviceManager->PasteBlock(target, nullptr, inserted);
}

void NexoCommandTarget::ResetCurrentChannel()
{
    // With the controllers open in the editor this value stands and no grid is needed; otherwise
    // the first selected grid button replaces it.
    juce::uint16 block = kestrel::kEffectIdControllers;
    if (EditorEffectId() != kestrel::kEffectIdControllers)
    {
        if (m_grid == nullptr)
            return;
        block = m_grid->GetFirstSelectedButtonEffectId();
    }
    if (!IsActingBlock(block) || m_deviceManager == nullptr
        || m_deviceManager->Operations().IsRunning(device::OP_RESET_BLOCK))
        return;
    auto& op = m_deviceManager->Operations().Get(device::OP_RESET_BLOCK);
    m_deviceManager->Operations().Start(&op);
    op.m_effectId = block;
}

// Mode 0 engages, 1 bypasses, and anything higher toggles. The selection decides the route: the
// whole grid, one block in all scenes, or one block through its own operation.
void NexoCommandTarget::SetBlockBypass(int mode, bool allScenes)
{
    if (m_deviceManager == nullptr || m_grid == nullptr)
        return;
    const auto block = m_grid->GetSelectedEffectId();
    const auto model = m_deviceManager->GetModelId();
    // This id stands for the whole grid rather than one block. Only model 16 gets the request, and
    // a toggle with no known block state sends nothing.
    if (block == 0xFFFF)
    {
        const auto bypass = mode > 1 ? OppositeBypassOfGrid(*m_deviceManager) : std::optional<juce::uint32>(mode);
        if (model == 16 && bypass.has_value())
            StartWithArgument(device::OP_BYPASS_ALL_BLOCKS, *bypass);
        return;
    }
    if (!IsEffectIdOfModel16B(block, model))
        return;
    if (allScenes)
    {
        // The mode goes in the upper 16 bits and the block id in the lower: mode 1 with block 58
        // gives 0x1003A.
        StartWithArgument(device::OP_BYPASS_ALL_SCENES, ((juce::uint32) mode << 16) | block);
        return;
    }
    if (m_deviceManager->Operations().IsRunning(device::OP_BYPASS_BLOCK))
        return;
    if (mode > 1)
    {
        // Bypass/Engage: the device is told the opposite of the state it last reported. Sent as it is, the
        // toggle would only ask the device for its state.
        device::BlockStateRecord record;
        // Without a reported state there is no opposite to send, so the toggle ends here.
        if (!m_deviceManager->CurrentPreset().GetBlockState(block, record))
            return;
        mode = record.Bypass() != 0 ? 0 : 1;
    }
    auto& op = m_deviceManager->Operations().Get(device::OP_BYPASS_BLOCK);
    m_deviceManager->Operations().Start(&op);
    op.m_effectId = block;
    op.m_argumentB = (juce::uint32) mode;
}

// Steps the block to its following channel, working from the state last reported by the device.
void NexoCommandTarget::NextChannel()
{
    if (m_deviceManager == nullptr)
        return;
    const auto block = EditorFirstBlock();
    if (block == 0)
        return;
    device::BlockStateRecord record;
    if (!m_deviceManager->CurrentPreset().GetBlockState(block, record))
        return;
    const auto count = record.ChannelCount();
    const auto effectId = record.EffectId();
    // The signed comparison refuses 0 and also ids with the top bit set, which turn negative.
    if (count < 1 || (juce::int32) effectId <= 0 || effects::IsNamedShuntId(effectId))
        return;
    // Wraps after the last channel: with 4 channels, 1 goes to 2 and 3 goes to 0.
    const auto next = record.Channel() + 1 >= count ? 0u : record.Channel() + 1;
    m_deviceManager->SetChannel((juce::uint16) effectId, (juce::uint16) next, false);
}

void NexoCommandTarget::MoveRowOrColumn(int direction)
{
    int row = 0, column = 0;
    if (m_grid == nullptr || m_deviceManager == nullptr || !m_grid->GetSelectedCell(row, column)
        || m_deviceManager->Operations().IsRunning(device::OP_MOVE_BLOCK))
        return;
    // Taken before the question is asked, so the move applies to the cell that was selected when
    // the command came.
    const auto cell = CellIndex(row, column);
    // A move loses cables, so it needs an explicit OK; with no prompts to ask through, nothing
    // moves.
    if (m_prompts == nullptr
        || !m_prompts->AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane",
                                   Translated(122, "Moving Rows or columns moves blocks but does not preserve "
                                                   "cables/connections.\nIt is recommended to turn down your "
                                                   "speakers and check the preset after you perform a \"Move\" "
                                                   "operation."),
                                   "OK", "Cancel", m_content))
        return;
    device::StartMoveBlock(*m_deviceManager, cell, (juce::uint32) direction, 1);
}

// The cell, direction and count all come packed in the 16-bit argument, and no question is asked,
// unlike in MoveRowOrColumn.
void NexoCommandTarget::StartBlockMove(juce::uint16 argument)
{
    if (m_deviceManager == nullptr)
        return;
    const auto move = device::MoveDescriptor::Decode(argument);
    device::StartMoveBlock(*m_deviceManager, move.cellIndex, move.direction, move.count);
}

void NexoCommandTarget::CopyChannelToClipboard()
{
    const auto block = EditorFirstBlock();
    if (m_deviceManager == nullptr || !IsActingBlock(block)
        || m_deviceManager->Operations().IsRunning(device::OP_CHANNEL_COPY))
        return;
    // Stays 0, the first channel, if the lookup writes nothing.
    juce::uint32 channel = 0;
    m_deviceManager->CurrentPreset().GetBlockChannel(block, channel);
    auto& op = m_deviceManager->Operations().Get(device::OP_CHANNEL_COPY);
    m_deviceManager->Operations().Start(&op);
    op.m_effectId = block;
    op.m_channel = channel;
}

void NexoCommandTarget::PasteChannelClipboard()
{
    if (m_deviceManager == nullptr)
        return;
    const auto block = EditorFirstBlock();
    // A channel fits only a block of the same type, so a mismatch is refused with a message;
    // unlike PasteBlock, no new block is inserted.
    if ((int) m_deviceManager->Clipboards().Channel().blockType != BlockTypeForCommands(block))
    {
        if (m_prompts != nullptr)
            m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane",
                                   "Unable to complete Paste the channel clipboard.\nThe clipboard does not match "
                                   "the selected block type.",
                                   m_content);
        return;
    }
    juce::uint32 channel = 0;
    m_deviceManager->CurrentPreset().GetBlockChannel(block, channel);
    // The type test alone does not rule out an absent block or a shunt, so this is tested as well.
    if (IsActingBlock(block))
        m_deviceManager->PasteChannel(block, (juce::uint16) channel, nullptr, 0);
}

void NexoCommandTarget::CopyChannelToAll()
{
    const auto block = EditorFirstBlock();
    if (m_deviceManager == nullptr || !IsActingBlock(block))
        return;
    juce::uint32 channel = 0;
    m_deviceManager->CurrentPreset().GetBlockChannel(block, channel);
    // Source channel in the upper 16 bits, block id in the lower: channel 2 of block 106 gives
    // 0x2006A.
    StartWithArgument(device::OP_CHANNEL_COPY_TO_ALL, (channel << 16) | block);
}

void NexoCommandTarget::UndoRedo(bool undo)
{
    // Asked for on each command, so undo follows whichever history has the focus at that moment.
    auto* manager = m_windowActions.focusedUndoManager ? m_windowActions.focusedUndoManager() : nullptr;
    if (manager == nullptr)
        return;
    if (undo)
        manager->undo();
    else
        manager->redo();
}

// The built-in text is the fallback: it is returned unchanged when no language manager is set.
juce::String NexoCommandTarget::Translated(juce::uint32 id, const juce::String& builtIn) const
{
    auto text = builtIn;
    if (m_language != nullptr)
        m_language->Translate(id, text);
    return text;
}
}
