/*
 * Picks the count in a single switch on the model, with bit 0x40 of the major version dropped
 * beforehand.
 */
#include "device/worker/PresetCount.h"

namespace device
{
juce::uint32 NameJobPresetCount(const comm::FirmwareVersionInfo& facts, juce::uint32 memorySize)
{
    const auto major = facts.major & ~0x40u;
    switch (facts.model)
    {
        case 3: return 384;
        case 5:
        case 10: return 128;
        case 6:
        // Version 15.4 gives 768, 15.3 gives 512.
        case 7: return major > 15 || (major == 15 && facts.minor > 3) ? 768 : 512;
        case 8:
        case 17:
        case 18: return 512;
        case 16: return memorySize != 0 ? memorySize : 512;
        default: return memorySize;
    }
}
}
