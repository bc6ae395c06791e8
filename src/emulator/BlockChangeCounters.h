#pragma once
#include "emulator/DeviceState.h"

namespace emulator
{
// A block's change counter takes the next value of the device-wide serial, so it never comes back to a
// value the editor has seen, even for a block deleted and inserted again.
void NoteBlockChanged(DeviceState& state, BlockState& block);

// Every block the device shows now changed (another preset or scene was loaded).
void NoteAllBlocksChanged(DeviceState& state);

// Firmware 14.05 and later keeps change counters; earlier firmware does not know the counter query.
bool KeepsChangeCounters(const DeviceIdentity& identity);
}
