/*
 * Judges whether a stored block can be loaded, and whether its values must be converted first. One
 * check looks up the block's model in a table of oldest accepted firmwares; the other compares the
 * block's firmware with that of a device of the same model and then looks for parameter changes by
 * block type. Both return a load code and report conversion through a reference.
 */
#include "effects/library/BlockCompatibility.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/library/BlockFileCodes.h"

namespace effects
{
const ModelCompatEntry kCurrentModelCompatTable[] = {
    { 16, 3, 2, false },
    { kModelCompatEnd, 0, 0, false },
};

const ModelCompatEntry kSiblingModelCompatTable[] = {
    { 16, 1, 0, false },
    { 17, 1, 0, true },
    { 18, 1, 0, true },
    { kModelCompatEnd, 0, 0, false },
};

namespace
{

// Assumes the block is not newer than the device. True when a numbering change lies between them:
// an amplifier block from 31.2 needs converting on 31.4, one from 31.4 does not.
bool ConversionNeeded(juce::uint32 blockType, int bm, int dm, int bmin, int dmin)
{
    const bool both31 = bm == 31 && dm == 31;
    switch (blockType)
    {
        case kestrel::kBlockTypeAmplifier:
            return (bm < 21 && dm >= 21) || (bm < 31 && dm >= 31) || (both31 && dmin >= 4 && bmin < 4);
        case kestrel::kBlockTypeCabinet: return bm <= 25 && dm > 25;
        case kestrel::kBlockTypePitchShifter: return (bm <= 30 && dm > 30) || (both31 && dmin >= 3 && bmin < 3);
        default: break;
    }
    const bool gateOrInput = blockType == (juce::uint32) kestrel::kBlockTypeGateExpander
                             || (blockType >= (juce::uint32) kestrel::kBlockTypeInput1
                                 && blockType <= (juce::uint32) kestrel::kBlockTypeInputUsb);
    return gateOrInput && ((bm <= 30 && dm > 30) || (both31 && dmin >= 4 && bmin < 4));
}
}

juce::int32 CheckTableCompatibility(const std::vector<ModelCompatEntry>& table, const BlockFirmware& block,
                                    bool& needsConversion)
{
    for (const auto& entry : table)
    {
        if (entry.deviceModel != block.deviceModel)
            continue;
        // Set even when the firmware is then found too old, so callers must look at the code
        // first.
        needsConversion = entry.needsConversion;
        const bool older =
            block.major < entry.oldestMajor || (block.major == entry.oldestMajor && block.minor < entry.oldestMinor);
        return older ? kBlockLoadFirmwareRejected : kBlockLoadOk;
    }
    return kBlockLoadModelRejected;
}

juce::int32 CheckSameModelCompatibility(const BlockFirmware& device, const BlockFirmware& block, juce::uint32 blockType,
                                        bool& needsConversion)
{
    // Bit 6 of the major is dropped on both sides, so 0x5F and 31 count as the same version.
    const int bm = block.major & 0xFFBF;
    const int dm = device.major & 0xBF;
    if (bm > dm || (bm == dm && block.minor > device.minor))
        return kBlockLoadFirmwareRejected;
    // Only raised here, not cleared; the caller starts it at false.
    if (ConversionNeeded(blockType, bm, dm, block.minor, device.minor))
        needsConversion = true;
    return kBlockLoadOk;
}
}
