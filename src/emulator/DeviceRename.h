#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
constexpr int kDeviceNameFirstParam = 1334;

// The Global block's name characters (one code per parameter from kDeviceNameFirstParam, ended by 0 or by
// the 32nd) become the device's name; a name of blanks only keeps the old one.
void ApplyDeviceNameCharacters(DeviceState& state, const BlockState& global);
bool IsDeviceNameCharacter(int effectId, int paramId);
}
