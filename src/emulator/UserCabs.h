#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
// The user cabs a player's device holds: four named standard cabs in the first user bank, slots 13 to 16 (cab
// numbers 2 × 1024 + 12 to 15), each stored as the device dumps it, its name in the image. The bank's other slots
// are empty.
constexpr int kFirstUserCab = 2 * 1024 + 12;
constexpr int kUserCabCount = 4;
void SeedUserCabs(DeviceState& state);
}
