#pragma once
#include "device/jobs/FootControllerParams.h"
#include "device/FcRecords.h"
#include "device/jobs/JobLink.h"

// Reading, writing and resetting one switch function on the device.
namespace device::jobs
{
// Values, name, six values and (tap) ring colour; with readLinks also the layout links (-1 when not
// read) and, with Layout Link View, the view links. out is valid when the value chain succeeded.
void ReadFunction(JobLink& link, const FunctionParams& params, bool readLinks, FcSwitchFunction& out);
// Nothing for an invalid function. With writeLinks the four link pairs follow a complete write. True when the
// device took every write (or there was nothing to write).
bool WriteFunction(JobLink& link, const FunctionParams& params, const FcSwitchFunction& function, bool writeLinks);
// Writes one layout link and, with Layout Link View, its view link, the second even when the first is refused;
// true when the device took both.
bool WriteLinkPair(JobLink& link, const FunctionParams& params, uint32_t j, int32_t layoutLink, int32_t viewLink);
// Resets values, name characters, six values and (tap) the ring colour with command 15; true when every
// reset completed.
bool ResetFunction(JobLink& link, const FunctionParams& params);

// Ring value of a layout switch: -1 unless the read succeeds (nothing is read once the worker must exit).
int32_t ReadOverride(JobLink& link, uint32_t layout, uint32_t sw);
// True when the device took the write (or the switch has no override).
bool WriteOverride(JobLink& link, uint32_t layout, uint32_t sw, int32_t presetOverride);
}
