#pragma once
#include "device/DeviceRecords.h"
#include "nam/NamModel.h"

namespace LUM_NAM
{
class NamDevice;

// The device's slot record and the model's metadata hold the same bytes in the same order.
NAM_METADATA MetadataOf(const device::NamModelInfo& info);
device::NamModelInfo InfoOf(const NAM_METADATA& metadata);

// The metadata of a slot (the scratch pad for the entry after the last slot): texts empty and the four
// levels NaN when the device is null or has no record for it.
NAM_METADATA NamMetadataOfSlot(const NamDevice* device, int slot);
}
