#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace effects
{
// The device and firmware a block was captured from.
struct BlockDeviceVersion
{
    juce::uint16 deviceModel = 0;
    juce::uint8 firmwareMajor = 0;
    juce::uint8 firmwareMinor = 0;

    bool operator==(const BlockDeviceVersion& o) const
    {
        return deviceModel == o.deviceModel && firmwareMajor == o.firmwareMajor && firmwareMinor == o.firmwareMinor;
    }
};

// A modifier attached to one parameter of a block, with the modifier block's own dump.
struct BlockModifier
{
    static constexpr juce::uint16 kUnknownParameter = 0xFFFF;

    juce::uint16 tag = 0;
    juce::uint16 parameterId = 0;
    juce::MemoryBlock dump;
};

// One effect block taken out of a preset: its origin, name, block dumps and modifiers.
class BlockRecord
{
public:
    BlockRecord();

    // Deep copy of every field; the copy is marked modified.
    BlockRecord& CopyFrom(const BlockRecord& source);
    void AddBuffer(const juce::MemoryBlock& dump, bool markModified);
    // Leaves exactly one dump and marks the record modified.
    void SetBuffer(const juce::MemoryBlock& dump);
    void AddModifier(juce::uint16 parameterId, const juce::MemoryBlock& dump);
    // Replaces dumps and modifiers by copies of source's (tags become 0); null changes nothing.
    void AssignData(const BlockRecord* source);

    BlockDeviceVersion deviceVersion;
    juce::Uuid uuid;
    juce::uint16 index = 0;
    bool modified = false;
    bool timeStamp = true;
    juce::String filePath;
    juce::uint32 blockType = 0;
    juce::uint16 blockId = 0;
    std::vector<juce::uint32> extraValues;
    bool channelFlag = false;
    juce::uint32 channel = 0;
    juce::String name;
    juce::String extraText;
    juce::String folderName;
    std::vector<juce::MemoryBlock> blockDumps;
    std::vector<BlockModifier> modifiers;
};
}
