#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
// The Foot Controller block's status words of the four controller positions (parameters 5594 to 5597): the
// controller's firmware major in bits 8 to 13, its minor in bits 0 to 7, bit 14 for a beta; 0 where no controller
// is connected. Read only.
bool IsControllerStatusRead(int effectId, int paramId);
uint32_t ControllerStatusWord(const DeviceState& state, int paramId);
// The number of connected controllers (parameter 2236, what EZ mode counts the controllers by). Read only.
bool IsControllerCountRead(int effectId, int paramId);
int ConnectedControllerCount(const DeviceState& state);
}
