#pragma once
#include "controls/graph/LUMGraphDisplay.h"

namespace paramctrl
{
// Stores count values in the curve: null or 0 empties it, a negative count keeps what it has; NaN and
// infinite values become 0.
void StoreCurveValues(GraphCurve& curve, const float* values, int count);

// The marker index for a level (limited to 0..1) on a curve of n values; -1 for an empty curve.
int MarkerIndexForLevel(float level, int n);
}
