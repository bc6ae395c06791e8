/*
 * Carries out the commands that edit the working preset's grid. Inserting, deleting and moving act
 * on the cell at the grid position in the shared device state, which SetGridPosition sets
 * beforehand; swapping and connecting name their cells in the payload. Cells are numbered down the
 * columns, so an index is row + column * kGridRows. A request is checked before anything changes,
 * so a failure reply leaves the state as it was, while a successful edit marks the preset edited.
 */
#include "emulator/GridCommands.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/BlockTypes.h"
#include <iterator>
#include <utility>

namespace emulator
{
namespace
{
// A cell a block may be inserted or moved into: empty, or holding a shunt.
bool IsEmptyPlace(const GridCell& cell)
{
    return cell.effectId == 0 || cell.effectId >= kFirstShuntId;
}

// Only the first ids of a type count, up to its maximum: with three ids and a maximum of two, the
// third is not usable.
bool IsUsableInstance(int effectId)
{
    const auto ids = EffectIdsOfType(BlockTypeOfEffect(effectId));
    const auto maxInstances = static_cast<size_t>(MaxInstancesOfType(BlockTypeOfEffect(effectId)));
    for (size_t i = 0; i < ids.size() && i < maxInstances; ++i)
        if (ids[i] == effectId)
            return true;
    return false;
}

uint16_t SwapMaskBits(uint16_t mask, int a, int b)
{
    const auto bitA = static_cast<unsigned>(1u << static_cast<unsigned>(a));
    const auto bitB = static_cast<unsigned>(1u << static_cast<unsigned>(b));
    const unsigned bits = mask;
    // Both bits are cleared before either is set in the other's place. Swapping 0 and 1 in binary
    // 0101 leaves 0100 and then gives 0110.
    unsigned result = bits & ~(bitA | bitB);
    if ((bits & bitA) != 0)
        result |= bitB;
    if ((bits & bitB) != 0)
        result |= bitA;
    return static_cast<uint16_t>(result);
}
}

GridCommands::GridCommands(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_blocks(state, catalogue)
{
}

DeviceCommand GridCommands::SetGridPosition(const DeviceCommand& request)
{
    // The other commands index the grid with this position without checking it again, so it must
    // never leave the valid range.
    if (request.arg3 >= kGridCells)
        return FailureOf(request, status::kBadArgument);
    m_state.gridPosition = static_cast<int>(request.arg3);
    return ReplyTo(request);
}

DeviceCommand GridCommands::Availability(const DeviceCommand& request)
{
    auto reply = ReplyTo(request);
    const int blockType = static_cast<int>(request.arg3);
    const int freeId = blockType == kShuntBlockType ? FreeShuntId() : FreeEffectIdOfType(blockType);
    // When no id is free, -1 goes out as 0xFFFFFFFF.
    reply.arg3 = static_cast<uint32_t>(freeId);
    return reply;
}

DeviceCommand GridCommands::InsertBlock(const DeviceCommand& request)
{
    const int effectId = static_cast<int>(request.arg1);
    auto& cell = m_state.working.grid[static_cast<size_t>(m_state.gridPosition)];
    const bool shunt = effectId >= kFirstShuntId;
    // An unusable id or an occupied cell is a bad argument; a usable block that is already on the
    // grid or exceeds the amp and NAM limits is refused instead.
    if (!IsGridBlock(effectId) || (!shunt && !IsUsableInstance(effectId)) || !IsEmptyPlace(cell))
        return FailureOf(request, status::kBadArgument);
    if (m_blocks.GridHolds(effectId) || !InsertAllowed(effectId))
        return FailureOf(request, status::kRefused);
    // Only the id is written, replacing a shunt if there was one. The cell keeps its input mask,
    // and so its connections.
    cell.effectId = static_cast<uint16_t>(effectId);
    if (!shunt)
    {
        // A shunt has no block state. Any other block starts from defaults, even if an entry for
        // it was left behind.
        auto& inserted = m_state.working.blocks[effectId];
        inserted = BlockState {};
        NoteBlockChanged(m_state, inserted);
    }
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand GridCommands::DeleteBlock(const DeviceCommand& request)
{
    auto& cell = m_state.working.grid[static_cast<size_t>(m_state.gridPosition)];
    if (cell.effectId == 0)
        return FailureOf(request, status::kBadArgument);
    // The block goes with its modifiers and its global link, so inserting it again starts it afresh.
    auto& modifiers = m_state.working.modifiers;
    // Modifiers are keyed by a pair that begins with the effect id. erase returns the next
    // element, so the loop advances only once per pass.
    for (auto it = modifiers.begin(); it != modifiers.end();)
        it = it->first.first == cell.effectId ? modifiers.erase(it) : std::next(it);
    m_state.working.globalLinks.erase(cell.effectId);
    m_state.working.blocks.erase(cell.effectId);
    // Cleared last, because the erasures above still use the id as their key.
    cell.effectId = 0;
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand GridCommands::SwapBlocks(const DeviceCommand& request)
{
    if (request.payload.size() < 2 || request.payload[0] >= kGridCells || request.payload[1] >= kGridCells)
        return FailureOf(request, status::kBadArgument);
    auto& first = m_state.working.grid[request.payload[0]];
    auto& second = m_state.working.grid[request.payload[1]];
    // Only the ids change places; the input masks stay with their cells, so the connections do not
    // move with the blocks.
    std::swap(first.effectId, second.effectId);
    m_state.MarkEdited();
    return ReplyTo(request);
}

DeviceCommand GridCommands::ConnectCells(const DeviceCommand& request)
{
    // Payload: source cell, target cell in the next column; arg3 1 connects, anything else disconnects.
    if (request.payload.size() < 2 || request.payload[0] >= kGridCells || request.payload[1] >= kGridCells)
        return FailureOf(request, status::kBadArgument);
    const int source = request.payload[0];
    const int target = request.payload[1];
    // Dividing by the number of rows gives the column, so this accepts only a target exactly one
    // column to the right.
    if (target / kGridRows != source / kGridRows + 1)
        return FailureOf(request, status::kBadArgument);
    auto& mask = m_state.working.grid[static_cast<size_t>(target)].inputMask;
    // Bit n of a cell's mask stands for row n of the column before it.
    const auto bit = static_cast<uint16_t>(1u << (source % kGridRows));
    mask = request.arg3 == 1 ? static_cast<uint16_t>(mask | bit) : static_cast<uint16_t>(mask & ~bit);
    m_state.MarkEdited();
    return ReplyTo(request);
}

// One step from the grid position: arg3 0-3 moves the block left, right, up or down into a free cell;
// 4 and 5 swap its column with the left or right one, 6 and 7 its row with the one above or below.
// The grid position follows the moved cell, so repeated steps carry on.
DeviceCommand GridCommands::MoveBlock(const DeviceCommand& request)
{
    auto& grid = m_state.working.grid;
    const int row = m_state.gridPosition % kGridRows;
    const int column = m_state.gridPosition / kGridRows;
    // Indexed by arg3, which is why larger values are turned away first. Swaps 4 to 7 take the
    // same steps as moves 0 to 3.
    static constexpr int kColumnStep[] = { -1, 1, 0, 0, -1, 1, 0, 0 };
    static constexpr int kRowStep[] = { 0, 0, -1, 1, 0, 0, -1, 1 };
    if (request.arg3 > 7)
        return FailureOf(request, status::kBadArgument);
    const int targetRow = row + kRowStep[request.arg3];
    const int targetColumn = column + kColumnStep[request.arg3];
    // A step over the edge is refused; the grid does not wrap around.
    if (targetRow < 0 || targetRow >= kGridRows || targetColumn < 0 || targetColumn >= kGridColumns)
        return FailureOf(request, status::kRefused);
    const auto at = [](int r, int c) { return static_cast<size_t>(r + c * kGridRows); };
    if (request.arg3 < 4)
    {
        auto& source = grid[at(row, column)];
        auto& target = grid[at(targetRow, targetColumn)];
        if (source.effectId == 0 || !IsEmptyPlace(target))
            return FailureOf(request, status::kRefused);
        // A shunt in the target is overwritten. Both cells keep their input masks.
        target.effectId = source.effectId;
        source.effectId = 0;
    }
    else if (request.arg3 < 6)
    {
        // Whole cells change places, so each mask travels with its block.
        for (int r = 0; r < kGridRows; ++r)
            std::swap(grid[at(r, column)], grid[at(r, targetColumn)]);
        // The first column has none before it to feed it, so masks that arrived there with the
        // swap are cleared.
        for (int r = 0; r < kGridRows; ++r)
            grid[at(r, 0)].inputMask = 0;
    }
    else
    {
        for (int c = 0; c < kGridColumns; ++c)
            std::swap(grid[at(row, c)], grid[at(targetRow, c)]);
        // Masks name their sources by row, so they must be renumbered across the whole grid: after
        // rows 1 and 2 change places, a mask of binary 0010 has to become 0100 to follow the same
        // source.
        for (auto& cell : grid)
            cell.inputMask = SwapMaskBits(cell.inputMask, row, targetRow);
    }
    m_state.gridPosition = targetRow + targetColumn * kGridRows;
    m_state.MarkEdited();
    return ReplyTo(request);
}

int GridCommands::FreeShuntId() const
{
    for (int id = kFirstShuntId; id <= kLastShuntId; ++id)
        if (!m_blocks.GridHolds(id))
            return id;
    return -1;
}

// Applies the same limits as InsertBlock, so an id offered here is not one that insertion would
// refuse for them. Returns -1 when none is left.
int GridCommands::FreeEffectIdOfType(int blockType) const
{
    const auto ids = EffectIdsOfType(blockType);
    const size_t usable = std::min(ids.size(), static_cast<size_t>(MaxInstancesOfType(blockType)));
    for (size_t i = 0; i < usable; ++i)
        if (IsGridBlock(ids[i]) && !m_blocks.GridHolds(ids[i]) && InsertAllowed(ids[i]))
            return ids[i];
    return -1;
}

// The counts below include the block to be added, so it must not be on the grid yet; both callers
// test GridHolds first.
bool GridCommands::InsertAllowed(int effectId) const
{
    const bool isAmp = effectId == 58 || effectId == 59;
    const bool isNam = effectId == 206 || effectId == 207;
    if (!isAmp && !isNam)
        return true;
    // Without NAM slots no NAM block may be inserted, and the limits below do not apply to amps.
    if (m_state.identity.NamSlotCount() == 0)
        return !isNam;
    const int amps = (m_blocks.GridHolds(58) ? 1 : 0) + (m_blocks.GridHolds(59) ? 1 : 0) + (isAmp ? 1 : 0);
    const int nams = (m_blocks.GridHolds(206) ? 1 : 0) + (m_blocks.GridHolds(207) ? 1 : 0) + (isNam ? 1 : 0);
    if (amps > 2 || nams > 2)
        return false;
    // One amp may stand beside one or two NAM blocks, but two amps leave no room for any: with 58
    // and 59 on the grid, adding 206 gives amps 2 and nams 1 and is refused.
    return nams == 0 || amps < 2;
}
}
