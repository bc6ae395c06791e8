#pragma once
#include <optional>

namespace paramctrl
{
// The pixel offset along a travel of the given length for a value (limited to 0..1), halves to even.
int PivotOffset(float value, int length);

// The value of a pointer coordinate along a travel (limited to its ends); none for a travel of no length.
std::optional<float> PivotDragValue(int coordinate, int start, int length);
}
