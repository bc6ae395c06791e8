#pragma once
#include "emulator/DeviceState.h"
#include "emulator/DumpWriter.h"

namespace emulator
{
// The standard cab dump of a slot that took a full-resolution upload: the uploaded values, cut to the longest
// standard dump. Empty when the slot (cab number: bank * 1024 + slot) has no such upload.
Frames CabDumpOfFullResUpload(const DeviceState& state, uint8_t model, int cabNumber);
}
