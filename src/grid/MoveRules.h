#pragma once
#include "device/GridEditOperations.h"
#include "grid/GridTypes.h"

namespace grid
{
enum MoveDirection : juce::uint32
{
    kMoveLeft = 0,
    kMoveRight = 1,
    kMoveUp = 2,
    kMoveDown = 3,
    kMoveColumnLeft = 4,
    kMoveColumnRight = 5,
    kMoveRowUp = 6,
    kMoveRowDown = 7
};

// The cells as a row or column move would leave them: connection bits cleared, the neighbours shifted
// one step per count towards the dragged line's old place, the landing line left empty. Out-of-range
// moves shift nothing.
GridCells PreviewRowColumnMove(GridCells cells, int index, juce::uint32 direction, int count);

// The descriptor a selector drag from start to end sends (a row number or a column number).
device::MoveDescriptor SelectorMove(bool isRow, int start, int end);

// What dropping a grid block onto a cell does.
struct DropDecision
{
    enum class Kind
    {
        None,
        Move,
        Swap
    };
    Kind kind = Kind::None;
    juce::uint32 direction = 0; // Move
    juce::uint32 count = 0; // Move
    juce::uint8 swapFlag = 0; // Swap
    bool selectTarget = false; // select the target cell after the rebuild
};
// targetBlockId: the drag-target block the grid reports (0 for none); commandHeld: Ctrl is held.
DropDecision DecideGridBlockDrop(int sourceRow, int sourceColumn, int targetRow, int targetColumn, bool targetEmpty,
                                 juce::uint16 targetBlockId, bool commandHeld);
}
