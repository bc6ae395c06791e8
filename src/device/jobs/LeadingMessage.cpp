/*
 * Measures the first SysEx message of a buffer and swaps it in place for another.
 */
#include "device/jobs/LeadingMessage.h"
#include "comm/wire/SysExFrame.h"

namespace device::jobs
{
size_t LeadingMessageLength(const juce::MemoryBlock& data)
{
    return comm::LeadingMessageLength(static_cast<const uint8_t*>(data.getData()), data.getSize());
}

bool ReplaceLeadingMessage(juce::MemoryBlock& data, const juce::MidiMessage& message)
{
    const auto length = LeadingMessageLength(data);
    // copyFrom does not move later bytes, so a different length would leave a remnant or overwrite
    // the next message.
    if (length == 0 || static_cast<int>(length) != message.getRawDataSize())
        return false;
    data.copyFrom(message.getRawData(), 0, length);
    return true;
}
}
