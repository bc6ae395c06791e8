#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
// The CPU load in percent that the next current-state reply reports: the fixed load when one is set,
// otherwise a base load plus a share per block of the working preset with a small wobble from reading
// to reading, so that the value moves.
float TakeCpuLoadReading(DeviceState& state);
}
