#pragma once
#include "paramctrl/factory/ParamFacts.h"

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

// The origin of a knob bound to (block type, parameter): a parameter whose definition (facts) gives a range centred
// on zero (a gain of -12 to +12 dB, a pan) and the block parameters centred on the top grow from the top, so that
// one value of one kind of knob looks the same on every page; those starting at the arc's end come next; the
// layout's direction serves the rest.
ArcOrigin KnobArcOrigin(int blockType, int paramId, int knobDirection, const ParamFacts& facts = {});
}
