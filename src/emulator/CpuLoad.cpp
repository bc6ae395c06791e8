/*
 * Counts every reading, even under a fixed load; with five blocks, reading 7 gives 18 + 22.5 + 0.6
 * = 41.1 percent, capped at 99.
 */
#include "emulator/CpuLoad.h"

namespace emulator
{
float TakeCpuLoadReading(DeviceState& state)
{
    const auto reading = state.cpuReadings++;
    if (state.cpuLoadPercent >= 0.0f)
        return state.cpuLoadPercent;
    int blocks = 0;
    for (const auto& cell : state.working.grid)
        if (cell.effectId != 0)
            ++blocks;
    const float wobble = static_cast<float>(reading % 5) * 0.3f;
    return std::min(99.0f, 18.0f + 4.5f * static_cast<float>(blocks) + wobble);
}
}
