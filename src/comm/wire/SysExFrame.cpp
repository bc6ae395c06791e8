/*
 * Builds and checks the frame around a message body. Both builders size their buffer first and
 * share one writer, so a single message and a message in a stream have the same bytes. Writing and
 * checking also share one checksum, taken from F0 up to the last body byte.
 */
#include "comm/wire/SysExFrame.h"
#include <cstring>
#include <vector>

namespace comm
{
namespace
{
// Writes the frame of bodySize body bytes to frame, which holds bodySize + kSysExFrameOverhead bytes.
void WriteFrame(uint8_t* frame, uint8_t function, const uint8_t* body, size_t bodySize, uint8_t model)
{
    // Inside a SysEx message every byte but the first and last is a 7-bit data byte.
    jassert(model < 0x80 && function < 0x80);
    frame[0] = kSysExStart;
    std::memcpy(frame + 1, kManufacturerId, sizeof(kManufacturerId));
    frame[4] = model;
    frame[5] = function;
    // A null body arrives with size 0, and memcpy must not be given a null pointer even for zero
    // bytes.
    if (bodySize > 0)
        std::memcpy(frame + kSysExBodyOffset, body, bodySize);
    const size_t total = bodySize + kSysExFrameOverhead;
    // Covers all that was written above, so it must come after header and body. Without a body
    // total is 8: the checksum lands at index 6 and F7 at index 7.
    frame[total - 2] = SysExChecksum(frame, total - 2);
    frame[total - 1] = kSysExEnd;
}
}

uint8_t SysExChecksum(const uint8_t* data, size_t count)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum ^= data[i];
    // F0 brings in the top bit, which a data byte may not have: F0 00 6E 2B 10 00 gives A5, stored
    // as 25.
    return static_cast<uint8_t>(sum & 0x7F);
}

bool HasMakerHeader(const uint8_t* data, size_t size)
{
    return data != nullptr && size >= 4 && data[0] == kSysExStart && data[1] == kManufacturerId[0]
           && data[2] == kManufacturerId[1] && data[3] == kManufacturerId[2];
}

size_t LeadingMessageLength(const uint8_t* data, size_t size)
{
    for (size_t i = 0; data != nullptr && i < size; ++i)
        if (data[i] == kSysExEnd)
            return i + 1;
    return 0;
}

bool HasValidChecksum(const uint8_t* data, size_t size)
{
    // Below 2 bytes, size - 2 would wrap around to a huge count.
    if (data == nullptr || size < 3)
        return false;
    return SysExChecksum(data, size - 2) == data[size - 2];
}

void BuildSysExMessage(juce::MidiMessage& out, uint8_t function, const uint8_t* body, int length, uint8_t model)
{
    const size_t bodySize = (body != nullptr && length > 0) ? static_cast<size_t>(length) : 0;
    std::vector<uint8_t> bytes(bodySize + kSysExFrameOverhead);
    WriteFrame(bytes.data(), function, body, bodySize, model);
    // Copy-assigned: JUCE's move assignment would leak the bytes out held before.
    const juce::MidiMessage built(bytes.data(), static_cast<int>(bytes.size()));
    out = built;
}

void AppendSysExMessage(juce::MemoryBlock& out, uint8_t function, const uint8_t* body, size_t length, uint8_t model)
{
    const size_t bodySize = body != nullptr ? length : 0;
    // The old size is where the new frame begins; the data pointer is fetched only after setSize,
    // which may move the block.
    const size_t start = out.getSize();
    out.setSize(start + bodySize + kSysExFrameOverhead);
    WriteFrame(static_cast<uint8_t*>(out.getData()) + start, function, body, bodySize, model);
}

uint32_t ReadSeptets(const juce::MidiMessage& message, int offset, int count)
{
    const int size = message.getRawDataSize();
    // Compared by subtraction because offset + count could overflow an int; count > size is ruled
    // out first, so size - count is not negative. The limit is the whole message, checksum and F7
    // included.
    if (count < 1 || offset < 0 || count > size || offset > size - count)
        return 0;
    const uint8_t* data = message.getRawData();
    uint32_t value = 0;
    // Groups past the fifth are ignored, and of the fifth only the low four bits fit into the
    // result.
    for (int i = 0; i < count && i < 5; ++i)
        value |= static_cast<uint32_t>(data[offset + i] & 0x7F) << (7 * i);
    return value;
}
}
