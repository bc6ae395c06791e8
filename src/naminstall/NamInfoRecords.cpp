/*
 * Copies NAM metadata byte for byte between the model's single struct and the device's slot
 * record, which keeps the texts and the level values apart.
 */
#include "naminstall/NamInfoRecords.h"
#include "device/NamDevice.h"
#include <cstring>

namespace LUM_NAM
{
NAM_METADATA MetadataOf(const device::NamModelInfo& info)
{
    // The two copies below must fill NAM_METADATA exactly; the second starts at loudness and runs
    // on over the levels after it.
    static_assert(device::NamModelInfo::kMetadataSize + sizeof(info.values) == kNamMetadataSize);
    NAM_METADATA metadata;
    std::memcpy(&metadata, info.metadata.data(), info.metadata.size());
    std::memcpy(&metadata.loudness, info.values.data(), sizeof(info.values));
    return metadata;
}

device::NamModelInfo InfoOf(const NAM_METADATA& metadata)
{
    device::NamModelInfo info;
    std::memcpy(info.metadata.data(), &metadata, info.metadata.size());
    std::memcpy(info.values.data(), &metadata.loudness, sizeof(info.values));
    return info;
}

NAM_METADATA NamMetadataOfSlot(const NamDevice* device, int slot)
{
    device::NamModelInfo info;
    if (device != nullptr)
        device->GetNamModelInfo(slot, info);
    return MetadataOf(info);
}
}
