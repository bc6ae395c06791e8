/*
 * Maps fractions to pixels along a travel and back, holding input outside the travel at its ends.
 */
#include "paramctrl/widgets/PivotTravel.h"

#include <algorithm>
#include <cmath>

namespace paramctrl
{
int PivotOffset(float value, int length)
{
    // std::clamp would let a NaN through, and converting one to int is undefined, so it counts as
    // 0.
    const float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    return (int) std::nearbyint(v * (float) length);
}

std::optional<float> PivotDragValue(int coordinate, int start, int length)
{
    if (length <= 0)
        return std::nullopt;
    const int limited = std::clamp(coordinate, start, start + length);
    return (float) (limited - start) / (float) length;
}
}
