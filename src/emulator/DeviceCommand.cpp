/*
 * Translates command messages between raw frames and DeviceCommand. Fixed fields travel as
 * septets, low group first, while the payload is a separate bit stream packed high bit first, so
 * the two encodings must not be mixed. Decoding expects a frame that IsValidFrame has accepted,
 * since the checksum is not looked at again.
 */
#include "emulator/DeviceCommand.h"
#include <cstring>

namespace emulator
{
namespace
{
constexpr size_t kBodyStart = 6;
constexpr size_t kFixedBody = 15;

// Rounds up to whole groups: 1 byte needs 2 groups, 7 bytes need exactly 8.
size_t PackedSize(size_t byteCount)
{
    return (8 * byteCount + 6) / 7;
}
}

Bytes PackPayload(const Bytes& payload)
{
    Bytes groups;
    groups.reserve(PackedSize(payload.size()));
    uint32_t bits = 0;
    int bitCount = 0;
    for (auto byte : payload)
    {
        bits = (bits << 8) | byte;
        bitCount += 8;
        // Up to 6 bits wait from earlier bytes, so one byte can complete two groups.
        while (bitCount >= 7)
        {
            bitCount -= 7;
            groups.push_back(static_cast<uint8_t>((bits >> bitCount) & 0x7F));
        }
    }
    // The last bits move to the top of their group, with zeros below: the byte FF becomes 7F 40.
    if (bitCount > 0)
        groups.push_back(static_cast<uint8_t>((bits << (7 - bitCount)) & 0x7F));
    return groups;
}

Bytes UnpackPayload(const uint8_t* groups, size_t groupCount, size_t byteCount)
{
    Bytes payload;
    payload.reserve(byteCount);
    uint32_t bits = 0;
    int bitCount = 0;
    for (size_t i = 0; i < groupCount && payload.size() < byteCount; ++i)
    {
        bits = (bits << 7) | (groups[i] & 0x7F);
        bitCount += 7;
        if (bitCount >= 8)
        {
            bitCount -= 8;
            payload.push_back(static_cast<uint8_t>((bits >> bitCount) & 0xFF));
        }
    }
    // If the groups run out early, zero bytes fill the end, so the result has byteCount bytes in
    // any case.
    payload.resize(byteCount, 0);
    return payload;
}

bool DecodeDeviceCommand(const uint8_t* frame, size_t size, DeviceCommand& out)
{
    // At least 23 bytes are needed, which keeps the fixed reads below in range; their results are
    // therefore not checked.
    if (size < kBodyStart + kFixedBody + 2 || frame[5] != fn::kCommand)
        return false;
    uint32_t payloadLength = 0;
    ReadSeptets(frame, size, 6, 2, out.commandId);
    ReadSeptets(frame, size, 8, 2, out.arg1);
    ReadSeptets(frame, size, 10, 2, out.arg2);
    ReadSeptets(frame, size, 12, 5, out.arg3);
    ReadSeptets(frame, size, 17, 2, out.status);
    ReadSeptets(frame, size, 19, 2, payloadLength);
    const size_t groups = PackedSize(payloadLength);
    // The last two bytes are checksum and F7, so the payload has to end before them. The numeric
    // fields of out are already overwritten when this fails.
    if (payloadLength > kMaxCommandPayload || 21 + groups > size - 2)
        return false;
    out.payload = UnpackPayload(frame + 21, groups, payloadLength);
    return true;
}

Bytes EncodeDeviceCommand(uint8_t model, const DeviceCommand& command)
{
    // A longer payload is cut, and the length field announces the cut size.
    const size_t payloadLength = std::min<size_t>(command.payload.size(), kMaxCommandPayload);
    Bytes body;
    body.reserve(kFixedBody + PackedSize(payloadLength));
    AppendSeptets(body, command.commandId, 2);
    AppendSeptets(body, command.arg1, 2);
    AppendSeptets(body, command.arg2, 2);
    AppendSeptets(body, command.arg3, 5);
    AppendSeptets(body, command.status, 2);
    AppendSeptets(body, static_cast<uint32_t>(payloadLength), 2);
    const Bytes payload(command.payload.begin(), command.payload.begin() + static_cast<long>(payloadLength));
    const auto packed = PackPayload(payload);
    body.insert(body.end(), packed.begin(), packed.end());
    return BuildFrame(model, fn::kCommand, body);
}

uint32_t FloatBits(float value)
{
    // Copying the bytes keeps the exact bit pattern: 1.0f gives 0x3F800000.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float BitsToFloat(uint32_t bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
}
