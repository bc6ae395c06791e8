/*
 * Builds and checks the SysEx envelope around each message and converts the number fields inside
 * it. BuildFrame and IsValidFrame share FrameChecksum and the maker id, so a built frame passes
 * the check. AppendSeptets and ReadSeptets mirror each other: 300 in two groups is 2C 02.
 */
#include "emulator/DeviceFrame.h"

namespace emulator
{
namespace
{
constexpr uint8_t kMakerId[] = { 0x00, 0x6E, 0x2B };
}

uint8_t FrameChecksum(const uint8_t* bytes, size_t countBeforeChecksum)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < countBeforeChecksum; ++i)
        sum ^= bytes[i];
    return sum & 0x7F;
}

Bytes BuildFrame(uint8_t model, uint8_t function, const Bytes& body)
{
    Bytes frame;
    frame.reserve(body.size() + kFrameOverhead);
    frame.push_back(0xF0);
    frame.insert(frame.end(), std::begin(kMakerId), std::end(kMakerId));
    frame.push_back(model);
    frame.push_back(function);
    frame.insert(frame.end(), body.begin(), body.end());
    // Added after the body and before F7, because the checksum covers everything from F0 to the
    // last body byte.
    frame.push_back(FrameChecksum(frame.data(), frame.size()));
    frame.push_back(0xF7);
    return frame;
}

juce::MidiMessage ToMidiMessage(const Bytes& frame)
{
    return juce::MidiMessage(frame.data(), static_cast<int>(frame.size()));
}

bool IsValidFrame(const uint8_t* bytes, size_t size)
{
    // Null and length are tested first, so the indexed reads that follow stay inside the frame.
    if (bytes == nullptr || size < kFrameOverhead || bytes[0] != 0xF0 || bytes[size - 1] != 0xF7)
        return false;
    if (bytes[1] != kMakerId[0] || bytes[2] != kMakerId[1] || bytes[3] != kMakerId[2])
        return false;
    return FrameChecksum(bytes, size - 2) == bytes[size - 2];
}

void PutWord32(Bytes& out, size_t offset, uint32_t word)
{
    for (size_t i = 0; i < 4; ++i)
        out[offset + i] = static_cast<uint8_t>(word >> (8 * i));
}

void AppendSeptets(Bytes& out, uint32_t value, int groups)
{
    for (int i = 0; i < groups; ++i)
    {
        // Shifting a 32-bit value by 35 or more is undefined, so groups after the fifth are
        // written as 0.
        const uint32_t shifted = i < 5 ? value >> (7 * i) : 0;
        out.push_back(static_cast<uint8_t>(shifted & 0x7F));
    }
}

bool ReadSeptets(const uint8_t* bytes, size_t size, size_t offset, int groups, uint32_t& value)
{
    // On failure value keeps what the caller put there.
    if (groups < 1 || groups > 5 || offset + static_cast<size_t>(groups) > size)
        return false;
    value = 0;
    for (int i = 0; i < groups; ++i)
    {
        const uint8_t byte = bytes[offset + static_cast<size_t>(i)];
        const uint32_t group = i == 4 ? byte : (byte & 0x7Fu);
        value |= group << (7 * i);
    }
    return true;
}
}
