/*
 * Gives four consecutive cab numbers, 2060 to 2063, a name and a dump each.
 */
#include "emulator/UserCabs.h"
#include "emulator/DumpService.h"
#include "emulator/DumpWriter.h"
#include "emulator/IrCaptureService.h"

namespace emulator
{
namespace
{
const char* const kUserCabNames[kUserCabCount] = { "Mellow Room", "Ceramic Close Mic", "Alnico Blend", "Ribbon Far" };
}

void SeedUserCabs(DeviceState& state)
{
    for (int k = 0; k < kUserCabCount; ++k)
    {
        const int cabNumber = kFirstUserCab + k;
        state.cabNames[cabNumber] = kUserCabNames[k];
        // The number and name here must match the cabNames entry, or the list and the dump would
        // disagree.
        state.cabDumps[cabNumber] = JoinFrames(
            BuildCabDump(kKestrelModel, cabNumber, CaptureImage(static_cast<uint32_t>(k), false, kUserCabNames[k])));
    }
}
}
