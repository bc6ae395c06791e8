#pragma once
#include "emulator/DeviceState.h"
#include "emulator/DumpService.h"

namespace emulator
{
// NAM models as the device keeps them: the received transfer per slot, the scratch pad after the last
// slot, with the slot's name record. Only firmware with NAM slots takes them.

// Stores one received model; false when it does not parse or names no slot of this device.
bool StoreNamUpload(DeviceState& state, const Frames& frames);

// The dump of a slot (selector 127: the scratch pad); empty when the slot does not exist.
Frames NamSlotDump(const DeviceState& state, int selector, int slot);
}
