/*
 * Works out what row, column and block drags do, as pure functions that neither touch the device
 * nor keep state. PreviewRowColumnMove edits its own copy of the cells, while the other two only
 * describe an edit for the caller to send.
 */
#include "grid/MoveRules.h"
#include <cstdlib>

namespace grid
{
namespace
{
// Moves effect ids only; other cell fields stay put. Clearing the source is what leaves the
// landing line empty after the last step.
void CopyLine(GridCells& cells, bool isRow, int from, int to)
{
    const int length = isRow ? kColumns : kRows;
    for (int i = 0; i < length; ++i)
    {
        const int source = isRow ? from + i * kRows : i + from * kRows;
        const int target = isRow ? to + i * kRows : i + to * kRows;
        cells[(size_t) target].effectId = cells[(size_t) source].effectId;
        cells[(size_t) source].effectId = 0;
    }
}
}

GridCells PreviewRowColumnMove(GridCells cells, int index, juce::uint32 direction, int count)
{
    for (auto& cell : cells)
        cell.inputMask = 0;
    if (count < 1)
        return cells;
    switch (direction)
    {
        case kMoveColumnLeft:
            // Moving column 5 left by 2 copies 4 to 5, then 3 to 4, and leaves 3 empty. Stepping
            // away from the index reads each column before it is overwritten. An index of
            // kColumns, one past the end, is accepted, and its first step is skipped.
            if (index >= 1 && index <= kColumns && index - count >= 0 && index - count < kColumns)
                for (int k = index; k > index - count; --k)
                    if (k < kColumns)
                        CopyLine(cells, false, k - 1, k);
            break;
        case kMoveColumnRight:
            if (index >= 0 && index <= kColumns - 2 && index + count < kColumns)
                for (int k = index; k < index + count; ++k)
                    CopyLine(cells, false, k + 1, k);
            break;
        case kMoveRowUp:
            if (index >= 1 && index <= kRows && index - count >= 0 && index - count < kRows)
                for (int k = index; k > index - count; --k)
                    if (k < kRows)
                        CopyLine(cells, true, k - 1, k);
            break;
        case kMoveRowDown:
            if (index >= 0 && index <= kRows - 2 && index + count < kRows)
                for (int k = index; k < index + count; ++k)
                    CopyLine(cells, true, k + 1, k);
            break;
        default: break;
    }
    return cells;
}

device::MoveDescriptor SelectorMove(bool isRow, int start, int end)
{
    device::MoveDescriptor move;
    const bool after = end > start;
    move.direction = isRow ? (after ? kMoveRowDown : kMoveRowUp) : (after ? kMoveColumnRight : kMoveColumnLeft);
    move.count = (juce::uint32) std::abs(start - end) & 15u;
    // A column is addressed by its top cell, so column 2 becomes 2 * kRows.
    move.cellIndex = isRow ? (juce::uint32) start : (juce::uint32) start * kRows;
    return move;
}

DropDecision DecideGridBlockDrop(int sourceRow, int sourceColumn, int targetRow, int targetColumn, bool targetEmpty,
                                 juce::uint16 targetBlockId, bool commandHeld)
{
    DropDecision decision;
    // Here selectTarget stays false, unlike in every other outcome.
    if (targetBlockId != 0 && !commandHeld)
    {
        decision.kind = DropDecision::Kind::Swap;
        decision.swapFlag = 0;
        return decision;
    }
    decision.selectTarget = true;
    if (targetEmpty && sourceRow == targetRow)
    {
        decision.kind = DropDecision::Kind::Move;
        // From row 2, column 1 to an empty cell at row 2, column 4 is kMoveRight with count 3.
        decision.direction = sourceColumn <= targetColumn ? kMoveRight : kMoveLeft;
        decision.count = (juce::uint32) std::abs(sourceColumn - targetColumn);
    }
    else if (targetEmpty && sourceColumn == targetColumn)
    {
        decision.kind = DropDecision::Kind::Move;
        decision.direction = sourceRow > targetRow ? kMoveUp : kMoveDown;
        decision.count = (juce::uint32) std::abs(sourceRow - targetRow);
    }
    else
    {
        // Reached for an occupied target, or an empty one that shares neither row nor column with
        // the source and so has no straight path.
        decision.kind = DropDecision::Kind::Swap;
        decision.swapFlag = 1;
    }
    return decision;
}
}
