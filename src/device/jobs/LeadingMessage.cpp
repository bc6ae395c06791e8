#include "device/jobs/LeadingMessage.h"

namespace device::jobs
{
size_t LeadingMessageLength(const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const uint8_t*>(data.getData());
    for (size_t i = 0; i < data.getSize(); ++i)
        if (bytes[i] == 0xF7)
            return i + 1;
    return 0;
}

bool ReplaceLeadingMessage(juce::MemoryBlock& data, const juce::MidiMessage& message)
{
    const auto length = LeadingMessageLength(data);
    if (length == 0 || static_cast<int>(length) != message.getRawDataSize())
        return false;
    data.copyFrom(message.getRawData(), 0, length);
    return true;
}
}
