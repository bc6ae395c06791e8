#include "emulator/BlockTypes.h"
#include "emulator/CommandProcessor.h"
#include <utility>

namespace emulator
{
namespace
{
bool IsFreeForMove(const GridCell& cell)
{
    return cell.effectId == 0 || cell.effectId >= kFirstShuntId;
}

uint16_t SwapMaskBits(uint16_t mask, int a, int b)
{
    const auto bitA = static_cast<unsigned>(1u << static_cast<unsigned>(a));
    const auto bitB = static_cast<unsigned>(1u << static_cast<unsigned>(b));
    const unsigned bits = mask;
    unsigned result = bits & ~(bitA | bitB);
    if ((bits & bitA) != 0)
        result |= bitB;
    if ((bits & bitB) != 0)
        result |= bitA;
    return static_cast<uint16_t>(result);
}
}

int CommandProcessor::FreeShuntId() const
{
    for (int id = kFirstShuntId; id <= kLastShuntId; ++id)
        if (!GridHolds(id))
            return id;
    return -1;
}

// One step from the grid position: arg3 0-3 moves the block left, right, up or down into a free cell;
// 4 and 5 swap its column with the left or right one, 6 and 7 its row with the one above or below.
// The grid position follows the moved cell, so repeated steps carry on.
DeviceCommand CommandProcessor::MoveBlock(const DeviceCommand& request)
{
    auto& grid = m_state.working.grid;
    const int row = m_state.gridPosition % kGridRows;
    const int column = m_state.gridPosition / kGridRows;
    static constexpr int kColumnStep[] = { -1, 1, 0, 0, -1, 1, 0, 0 };
    static constexpr int kRowStep[] = { 0, 0, -1, 1, 0, 0, -1, 1 };
    if (request.arg3 > 7)
        return FailureOf(request, status::kBadArgument);
    const int targetRow = row + kRowStep[request.arg3];
    const int targetColumn = column + kColumnStep[request.arg3];
    if (targetRow < 0 || targetRow >= kGridRows || targetColumn < 0 || targetColumn >= kGridColumns)
        return FailureOf(request, status::kRefused);
    const auto at = [](int r, int c) { return static_cast<size_t>(r + c * kGridRows); };
    if (request.arg3 < 4)
    {
        auto& source = grid[at(row, column)];
        auto& target = grid[at(targetRow, targetColumn)];
        if (source.effectId == 0 || !IsFreeForMove(target))
            return FailureOf(request, status::kRefused);
        target.effectId = source.effectId;
        source.effectId = 0;
    }
    else if (request.arg3 < 6)
    {
        for (int r = 0; r < kGridRows; ++r)
            std::swap(grid[at(r, column)], grid[at(r, targetColumn)]);
        for (int r = 0; r < kGridRows; ++r)
            grid[at(r, 0)].inputMask = 0;
    }
    else
    {
        for (int c = 0; c < kGridColumns; ++c)
            std::swap(grid[at(row, c)], grid[at(targetRow, c)]);
        for (auto& cell : grid)
            cell.inputMask = SwapMaskBits(cell.inputMask, row, targetRow);
    }
    m_state.gridPosition = targetRow + targetColumn * kGridRows;
    m_state.MarkEdited();
    return ReplyTo(request);
}
}
