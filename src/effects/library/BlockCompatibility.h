#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace effects
{
constexpr juce::uint32 kModelCompatEnd = 0xFFFFFFFFu;

// Oldest firmware of one device model whose blocks the library accepts, and whether they need converting.
struct ModelCompatEntry
{
    juce::uint32 deviceModel;
    juce::int32 oldestMajor;
    juce::int32 oldestMinor;
    bool needsConversion;
};

// The device and firmware of a block as the checks see them.
struct BlockFirmware
{
    juce::uint32 deviceModel = 0;
    juce::int32 major = 0;
    juce::int32 minor = 0;
};

// The tables the application installs, in order; each ends with a kModelCompatEnd entry.
extern const ModelCompatEntry kCurrentModelCompatTable[];
extern const ModelCompatEntry kSiblingModelCompatTable[];

// First entry of the block's model decides: 0 accepted, 7 unknown model, 8 firmware older than the entry's.
juce::int32 CheckTableCompatibility(const std::vector<ModelCompatEntry>& table, const BlockFirmware& block,
                                    bool& needsConversion);

// Same model as the connected device: 8 when the block's firmware is newer than the device's, else 0 with
// needsConversion set when the block type's parameters changed between the two firmwares.
juce::int32 CheckSameModelCompatibility(const BlockFirmware& device, const BlockFirmware& block, juce::uint32 blockType,
                                        bool& needsConversion);
}
