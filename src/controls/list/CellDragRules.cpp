/*
 * Maps held keys and an item's flags to a drag kind, and the pointer's height in a cell to an
 * insert position.
 */
#include "controls/list/CellDragRules.h"
#include "controls/list/ListChangeCode.h"

namespace controls
{
int DragKindFor(bool shiftHeld, bool commandHeld, const SLC_ITEM& item)
{
    // Holding both keys counts as holding neither.
    const bool shift = shiftHeld && !commandHeld;
    const bool command = commandHeld && !shiftHeld;
    if (item.canSwap)
    {
        if (shift)
            return item.canCopy ? DragCopy : DragSwap;
        if (command)
            return item.canMove ? DragMove : DragSwap;
        // A swappable item swaps by default, also when the held key asks for something it does not
        // allow.
        return DragSwap;
    }
    if (item.canMove)
        return (shift && item.canCopy) ? DragCopy : DragMove;
    return item.canCopy ? DragCopy : DragNone;
}

int DropPositionFor(float yFraction, bool shiftHeld, bool commandHeld, const SLC_ITEM& item)
{
    if (!item.canInsert || DragKindFor(shiftHeld, commandHeld, item) != DragMove)
        return 0;
    // A height of 0.2 inserts before, 0.5 drops onto the cell and 0.8 inserts after.
    if (yFraction < 0.33f)
        return 1;
    return yFraction > 0.66f ? 2 : 0;
}
}
