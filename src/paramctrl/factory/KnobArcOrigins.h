#pragma once

namespace paramctrl
{
// Where a knob's value arc starts.
enum class ArcOrigin
{
    start, // the arc's start angle
    end, // the arc's end angle
    top // 12 o'clock
};

// The origin a layout's "knobDirection" asks for (0 forward, -1 reverse, 1 bipolar; other values forward).
ArcOrigin ArcOriginOfDirection(int knobDirection);

// The origin of a knob bound to (block type, parameter): the block parameters centred on the top or
// starting at the arc's end win over the layout's direction.
ArcOrigin KnobArcOrigin(int blockType, int paramId, int knobDirection);
}
