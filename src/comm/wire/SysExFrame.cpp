#include "comm/wire/SysExFrame.h"
#include <vector>

namespace comm
{
uint8_t SysExChecksum(const uint8_t* data, size_t count)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum ^= data[i];
    return static_cast<uint8_t>(sum & 0x7F);
}

bool HasMakerHeader(const uint8_t* data, size_t size)
{
    return data != nullptr && size >= 4 && data[0] == 0xF0 && data[1] == kManufacturerId[0]
        && data[2] == kManufacturerId[1] && data[3] == kManufacturerId[2];
}

bool HasValidChecksum(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < 3)
        return false;
    return SysExChecksum(data, size - 2) == data[size - 2];
}

void BuildSysExMessage(juce::MidiMessage& out, uint8_t function, const uint8_t* body, int length, uint8_t model)
{
    const size_t bodySize = (body != nullptr && length > 0) ? static_cast<size_t>(length) : 0;
    std::vector<uint8_t> bytes;
    bytes.reserve(bodySize + kSysExFrameOverhead);
    bytes.push_back(0xF0);
    bytes.insert(bytes.end(), std::begin(kManufacturerId), std::end(kManufacturerId));
    bytes.push_back(model);
    bytes.push_back(function);
    if (bodySize > 0)
        bytes.insert(bytes.end(), body, body + bodySize);
    bytes.push_back(SysExChecksum(bytes.data(), bytes.size()));
    bytes.push_back(0xF7);
    // Copy-assigned: JUCE's move assignment would leak the bytes out held before.
    const juce::MidiMessage built(bytes.data(), static_cast<int>(bytes.size()));
    out = built;
}

uint32_t ReadSeptets(const juce::MidiMessage& message, int offset, int count)
{
    const int size = message.getRawDataSize();
    if (count < 1 || offset < 0 || count > size || offset > size - count)
        return 0;
    const uint8_t* data = message.getRawData();
    uint32_t value = 0;
    for (int i = 0; i < count && i < 5; ++i)
        value |= static_cast<uint32_t>(data[offset + i] & 0x7F) << (7 * i);
    return value;
}
}
