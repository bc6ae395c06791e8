/*
 * Builds, re-addresses and reads block dumps held as raw bytes, leaving the message layout to the
 * comm builders and parsers. Re-addressing swaps only the leading message, so the values behind it
 * are never decoded.
 */
#include "device/jobs/BlockDumpBytes.h"
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFunction.h"
#include "device/jobs/LeadingMessage.h"

namespace device::jobs
{
bool BuildBlockDumpBytes(uint8_t model, uint16_t effectId, const std::vector<uint32_t>& values, juce::MemoryBlock& out)
{
    if (values.size() > kMaxBlockDumpValues)
        return false;
    out = comm::BuildBlockDump(model, effectId, values);
    return true;
}

bool RetargetBlockDump(uint8_t model, juce::MemoryBlock& bytes, uint16_t effectId)
{
    const auto* data = static_cast<const uint8_t*>(bytes.getData());
    const auto length = LeadingMessageLength(bytes);
    // The size test comes first, so data[5] is not read from an empty or shorter block.
    if (bytes.getSize() <= 5 || data[5] != comm::FN_BLOCK_HEADER || length == 0)
        return false;
    comm::BlockDumpHeader header;
    if (!comm::ParseBlockDumpHeader(juce::MidiMessage(data, static_cast<int>(length)), header))
        return false;
    // Only the id changes in the parsed header; its other fields go back as they were read.
    header.blockId = effectId;
    juce::MidiMessage rebuilt;
    comm::BuildBlockDumpHeader(rebuilt, model, header);
    return ReplaceLeadingMessage(bytes, rebuilt);
}

bool ReadBlockDumpValues(const juce::MemoryBlock& bytes, std::vector<uint32_t>& values)
{
    comm::BlockDumpImage image;
    if (bytes.isEmpty() || !comm::ParseBlockFile(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), image))
        return false;
    values = std::move(image.values);
    return true;
}
}
