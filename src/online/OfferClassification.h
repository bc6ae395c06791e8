#pragma once
#include "online/UpdateOffer.h"

namespace online
{
// Outcomes of a software update check.
enum CheckCode
{
    kCheckNotNewer = 0, // not newer than the running version, or no feed was read
    kCheckInstallable = 1, // newer; the device's firmware is recent enough or unknown
    kCheckManual = 3, // newer, but must be installed by hand
    kCheckNeedsFirmware = 4 // newer and installable, but it needs newer firmware than the device has
};

// Classifies an offer against the running version and the device firmware (major kUnknownFirmwareMajor: none
// known).
CheckCode ClassifyOffer(const UpdateOffer& offer, const VersionTriple& running, const VersionTriple& firmware);
}
