/*
 * Decides from which point a knob's value arc grows, taking the first rule that applies. A range
 * symmetric about zero or a row in the centred table gives the top, a row in the second table
 * gives the end, and otherwise the layout's direction decides. The tables are constant and keyed
 * by block type and parameter id, so the answer depends on the arguments alone.
 */
#include "paramctrl/factory/KnobArcOrigins.h"

#include <cstddef>

namespace paramctrl
{
namespace
{
// One row covers the ids from first to last, both included: { 9, 10, 14 } stands for parameters 10
// to 14 of block type 9, and a single parameter has first equal to last.
struct ParamRange
{
    int blockType;
    int first;
    int last;
};

// Parameters whose arc grows from the top in both directions.
const ParamRange kCentred[] = {
    { 8, 12, 12 },  { 9, 10, 14 },    { 9, 21, 21 },  { 10, 22, 22 }, { 11, 12, 15 }, { 11, 29, 29 }, { 12, 15, 15 },
    { 12, 30, 31 }, { 12, 35, 35 },   { 12, 52, 53 }, { 12, 59, 59 }, { 13, 4, 4 },   { 13, 6, 6 },   { 13, 8, 8 },
    { 13, 19, 19 }, { 13, 30, 31 },   { 13, 34, 35 }, { 13, 65, 66 }, { 14, 17, 20 }, { 14, 33, 33 }, { 14, 43, 43 },
    { 14, 81, 84 }, { 14, 109, 109 }, { 15, 53, 53 }, { 15, 75, 75 }, { 15, 80, 80 }, { 16, 12, 12 }, { 16, 22, 22 },
    { 17, 4, 4 },   { 17, 13, 13 },   { 17, 22, 22 }, { 18, 7, 7 },   { 18, 16, 16 }, { 19, 6, 6 },   { 19, 13, 13 },
    { 20, 7, 7 },   { 21, 7, 7 },     { 22, 8, 8 },   { 23, 2, 2 },   { 23, 4, 7 },   { 23, 11, 18 }, { 23, 23, 26 },
    { 23, 40, 40 }, { 23, 61, 61 },   { 23, 77, 92 }, { 24, 3, 3 },   { 24, 5, 5 },   { 24, 9, 10 },  { 24, 15, 15 },
    { 25, 18, 18 }, { 26, 10, 10 },   { 28, 13, 13 }, { 30, 2, 2 },   { 31, 25, 25 }, { 32, 15, 15 }, { 33, 19, 19 },
    { 33, 29, 29 }, { 34, 12, 12 },   { 35, 10, 10 }, { 36, 6, 6 },   { 37, 25, 25 }, { 38, 10, 10 }, { 38, 42, 42 },
    { 39, 29, 32 }, { 39, 35, 35 },   { 40, 1, 1 },   { 40, 4, 5 },   { 46, 13, 13 }, { 47, 13, 13 }, { 48, 13, 13 },
    { 49, 13, 13 }, { 50, 2, 2 },     { 51, 6, 6 },   { 54, 3, 3 },   { 55, 8, 8 },   { 55, 16, 17 }, { 60, 2, 2 },
    { 60, 14, 14 },
};

// Parameters whose arc grows from the end.
const ParamRange kFromEnd[] = {
    { 2, 166, 166 }, { 2, 169, 170 }, { 7, 20, 20 },  { 10, 83, 83 }, { 11, 39, 39 }, { 11, 66, 69 }, { 12, 2, 2 },
    { 12, 64, 64 },  { 13, 11, 11 },  { 14, 62, 62 }, { 15, 61, 61 }, { 16, 5, 5 },   { 17, 9, 9 },   { 17, 19, 19 },
    { 19, 27, 27 },  { 19, 33, 33 },  { 23, 57, 57 }, { 24, 13, 13 }, { 25, 9, 9 },   { 26, 3, 3 },   { 33, 27, 27 },
    { 35, 7, 7 },    { 38, 14, 14 },  { 50, 6, 6 },   { 55, 3, 3 },
};

bool CentredOnZero(const ParamFacts& facts)
{
    // The limits must mirror each other exactly: -12 to 12 passes, -12 to 6 does not. The
    // below-zero test turns away a 0 to 0 range, for which the equality alone would hold.
    return facts.shape == ValueShape::continuous && facts.displayMin < 0.0f && facts.displayMin == -facts.displayMax;
}

// The row count N comes from the array's type, so rows can be added without keeping a count, and
// their order does not matter.
template <size_t N>
bool Holds(const ParamRange (&table)[N], int blockType, int paramId)
{
    for (const auto& row : table)
        if (row.blockType == blockType && paramId >= row.first && paramId <= row.last)
            return true;
    return false;
}
}

ArcOrigin ArcOriginOfDirection(int knobDirection)
{
    // Only the sign counts: -2 gives the end just as -1 does.
    if (knobDirection < 0)
        return ArcOrigin::end;
    if (knobDirection > 0)
        return ArcOrigin::top;
    return ArcOrigin::start;
}

ArcOrigin KnobArcOrigin(int blockType, int paramId, int knobDirection, const ParamFacts& facts)
{
    // This test comes first, so it beats both the other table and the layout: parameter 12 of
    // block type 9 grows from the top even with a knobDirection of -1.
    if (CentredOnZero(facts) || Holds(kCentred, blockType, paramId))
        return ArcOrigin::top;
    if (Holds(kFromEnd, blockType, paramId))
        return ArcOrigin::end;
    return ArcOriginOfDirection(knobDirection);
}
}
