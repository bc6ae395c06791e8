#pragma once
#include <cstdint>

namespace paramctrl
{
// The step code of a readout's wheel move: a delta of zero or more steps down (8/7), a negative one up (6/5),
// the wheel's reversal flips the direction; fine keys swap step mode 1 and 2, and mode 1 posts the plain code.
uint32_t ReadoutWheelCode(float deltaY, bool reversed, uint32_t stepMode, bool fineKeysHeld);

// A typed one-based number as the zero-based value: leading digits, 0 when none, less the base.
uint16_t OneBasedRaw(const char* text, uint16_t base);
}
