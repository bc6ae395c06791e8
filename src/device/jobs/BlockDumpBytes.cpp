#include "device/jobs/BlockDumpBytes.h"
#include "comm/wire/CurrentSysExModel.h"
#include "comm/wire/DumpBuilders.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"
#include "device/jobs/LeadingMessage.h"
#include <algorithm>

namespace device::jobs
{
namespace
{
constexpr uint8_t kBlockHeaderFunction = 0x74;
constexpr uint8_t kBlockFooterFunction = 0x76;
constexpr size_t kValuesPerMessage = 256;

void Append(juce::MemoryBlock& out, const juce::MidiMessage& message)
{
    out.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
}
}

bool BuildBlockDumpBytes(uint16_t effectId, const std::vector<uint32_t>& values, juce::MemoryBlock& out)
{
    if (values.size() > kMaxBlockDumpValues)
        return false;
    juce::MemoryBlock bytes;
    comm::BlockDumpHeader header;
    header.blockId = effectId;
    header.valueCount = static_cast<uint16_t>(values.size());
    juce::MidiMessage message;
    comm::BuildBlockDumpHeader(message, header);
    Append(bytes, message);
    for (size_t first = 0; first < values.size(); first += kValuesPerMessage)
    {
        const size_t count = std::min(kValuesPerMessage, values.size() - first);
        const std::vector<uint32_t> run(values.begin() + static_cast<long>(first),
                                        values.begin() + static_cast<long>(first + count));
        juce::MidiMessage data;
        comm::BuildBlockDumpData(data, static_cast<uint16_t>(count), run);
        Append(bytes, data);
    }
    juce::MidiMessage footer;
    comm::BuildSysExMessage(footer, kBlockFooterFunction, nullptr, 0, comm::GetCurrentSysExModel());
    Append(bytes, footer);
    out = std::move(bytes);
    return true;
}

bool RetargetBlockDump(juce::MemoryBlock& bytes, uint16_t effectId)
{
    const auto* data = static_cast<const uint8_t*>(bytes.getData());
    const auto length = LeadingMessageLength(bytes);
    if (bytes.getSize() <= 5 || data[5] != kBlockHeaderFunction || length == 0)
        return false;
    comm::BlockDumpHeader header;
    if (!comm::ParseBlockDumpHeader(juce::MidiMessage(data, static_cast<int>(length)), header))
        return false;
    header.blockId = effectId;
    juce::MidiMessage rebuilt;
    comm::BuildBlockDumpHeader(rebuilt, header);
    return ReplaceLeadingMessage(bytes, rebuilt);
}

bool ReadBlockDumpValues(const juce::MemoryBlock& bytes, std::vector<uint32_t>& values)
{
    comm::BlockDumpImage image;
    if (bytes.isEmpty()
        || !comm::ParseBlockFile(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), image))
        return false;
    values = std::move(image.values);
    return true;
}
}
