#pragma once
#include "comm/wire/DumpRecords.h"

namespace device
{
// Firmware a.bb or later, with the beta flag (bit 6 of the major) masked off.
inline bool FirmwareAtLeast(const comm::FirmwareVersionInfo& version, juce::uint32 major, juce::uint32 minor)
{
    const auto actual = version.major & ~0x40u;
    return actual > major || (actual == major && version.minor >= minor);
}
}
