#pragma once

namespace controls
{
// What a cell list reports to its owner.
enum ListChangeCode : int
{
    ListCellClicked = 1,
    ListCellActivated = 2,
    ListCopyDropped = 3,
    ListMoveDropped = 4,
    ListSwapDropped = 5,
    ListFilesDroppedOnCell = 6,
    ListFilesDroppedOnList = 7,
    ListRenameRequested = 8,
    ListCellRenamed = 9,
    ListMenuReleased = 10,
    ListSelectionChanged = 11,
    ListCellAction = 12
};

// What a cell reports to its list.
enum CellActionCode : int
{
    CellNoAction = 0,
    CellPress = 1,
    CellRelease = 2,
    CellActivate = 3,
    CellFilesDropped = 4,
    CellNameEdited = 5,
    CellMenuPress = 6,
    CellMenuRelease = 7,
    CellOutgrewLayout = 8
};

// Drag kinds of a cell drag.
enum CellDragKind : int
{
    DragNone = 0,
    DragMove = 1,
    DragCopy = 2,
    DragSwap = 3
};
}
