#include "effects/library/BlockCompatibility.h"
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
constexpr juce::int32 kGateType = 35;
constexpr juce::int32 kFirstInputType = 41;
constexpr juce::int32 kLastInputType = 45;

bool ConversionNeeded(juce::uint32 blockType, int bm, int dm, int bmin, int dmin)
{
    const bool both31 = bm == 31 && dm == 31;
    switch (blockType)
    {
        case 10: // Amplifier
            return (bm < 21 && dm >= 21) || (bm < 31 && dm >= 31) || (both31 && dmin >= 4 && bmin < 4);
        case 11: // Cabinet
            return bm <= 25 && dm > 25;
        case 23: // Pitch Shifter
            return (bm <= 30 && dm > 30) || (both31 && dmin >= 3 && bmin < 3);
        default: break;
    }
    const bool gateOrInput =
        blockType == (juce::uint32) kGateType
        || (blockType >= (juce::uint32) kFirstInputType && blockType <= (juce::uint32) kLastInputType);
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
    const int bm = block.major & 0xFFBF;
    const int dm = device.major & 0xBF;
    if (bm > dm || (bm == dm && block.minor > device.minor))
        return kBlockLoadFirmwareRejected;
    if (ConversionNeeded(blockType, bm, dm, block.minor, device.minor))
        needsConversion = true;
    return kBlockLoadOk;
}
}
