#pragma once
#include "emulator/CommandReplies.h"
#include "emulator/LiveBlocks.h"

namespace emulator
{
// The names of the stored cabs and NAM models, and the Tone Match export into a cab slot.
class CabCommands
{
public:
    CabCommands(DeviceState& state, const EffectCatalogue& catalogue);

    DeviceCommand CabName(const DeviceCommand& request);
    DeviceCommand NamRecord(const DeviceCommand& request);
    // The Tone Match export: the name of the cab it will write (80, a 32-byte blank-padded name), and the
    // export itself (81) into the cab bank and slot that the preset's Tone Match block chooses.
    DeviceCommand SetToneMatchName(const DeviceCommand& request);
    DeviceCommand ExportToneMatch(const DeviceCommand& request);

private:
    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
    LiveBlocks m_blocks;
};
}
