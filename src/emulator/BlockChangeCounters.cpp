/*
 * Stamps blocks with numbers from one running serial, so each change gets a new value.
 */
#include "emulator/BlockChangeCounters.h"

namespace emulator
{
void NoteBlockChanged(DeviceState& state, BlockState& block)
{
    block.changeCounter = ++state.changeSerial;
}

void NoteAllBlocksChanged(DeviceState& state)
{
    for (auto& entry : state.working.blocks)
        NoteBlockChanged(state, entry.second);
    for (auto& entry : state.deviceBlocks)
        NoteBlockChanged(state, entry.second);
}

bool KeepsChangeCounters(const DeviceIdentity& identity)
{
    // The minor counts only within major 14: 14.4 fails, 14.5 and 15.0 pass.
    return identity.firmwareMajor > 14 || (identity.firmwareMajor == 14 && identity.firmwareMinor >= 5);
}
}
