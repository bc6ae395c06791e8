/*
 * Sorts an offer into a check code; the first test that applies decides, so an offer that is not
 * newer never reports a firmware need.
 */
#include "online/OfferClassification.h"

namespace online
{
CheckCode ClassifyOffer(const UpdateOffer& offer, const VersionTriple& running, const VersionTriple& firmware)
{
    if (!IsNewer(offer.Version(), running))
        return kCheckNotNewer;
    if (!offer.compatibility)
        return kCheckManual;
    if (firmware.major == kUnknownFirmwareMajor)
        return kCheckInstallable;
    return IsNewer(offer.Firmware(), firmware) ? kCheckNeedsFirmware : kCheckInstallable;
}
}
