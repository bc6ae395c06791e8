#pragma once
#include "controls/list/SLC_ITEM.h"

namespace controls
{
// The drag kind (CellDragKind) for the held keys and an item's drag flags. Shift counts only without Command and
// Command only without Shift.
int DragKindFor(bool shiftHeld, bool commandHeld, const SLC_ITEM& item);

// Where a drop at a height fraction of the cell would insert: 1 before, 2 after, 0 onto the cell. Only a move onto
// an item that allows inserting gets a position.
int DropPositionFor(float yFraction, bool shiftHeld, bool commandHeld, const SLC_ITEM& item);
}
