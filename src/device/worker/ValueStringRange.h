#pragma once
#include "effects/ParamDefinition.h"

namespace device
{
// The value indices first to last whose strings a parameter's definition asks to read. False, leaving
// first and last alone, when the range is empty, not finite, or beyond the device's 16-bit values.
bool ValueStringRange(const effects::ParamInfo& info, int& first, int& last);
}
