/*
 * Brings two payload layouts into one record of 20 little-endian 32-bit words, whatever the byte
 * order of the host. The older layout packs several fields into single bytes, which are widened to
 * a word each.
 */
#include "device/worker/BlockStatePayload.h"
#include <cstring>

namespace device
{
namespace
{
constexpr size_t kCurrentLayoutSize = 80;
constexpr size_t kOlderLayoutSize = 56;

void PutWord(BlockStateRecord& out, size_t wordIndex, juce::uint32 value)
{
    for (size_t i = 0; i < 4; ++i)
        out.bytes[wordIndex * 4 + i] = (juce::uint8)(value >> (8 * i));
}

juce::uint32 WordAt(const juce::uint8* bytes, size_t offset)
{
    return (juce::uint32) bytes[offset] | ((juce::uint32) bytes[offset + 1] << 8)
           | ((juce::uint32) bytes[offset + 2] << 16) | ((juce::uint32) bytes[offset + 3] << 24);
}
}

void ConvertBlockStatePayload(const juce::uint8* payload, size_t length, BlockStateRecord& out)
{
    out.bytes.fill(0);
    if (payload == nullptr)
        return;
    if (length == kCurrentLayoutSize)
    {
        std::memcpy(out.bytes.data(), payload, kCurrentLayoutSize);
        return;
    }
    if (length != kOlderLayoutSize)
        return;
    PutWord(out, 0, WordAt(payload, 0));
    // Bytes 48 to 51 become words 1 to 4, so payload[50] lands in word 3, at record bytes 12 to
    // 15.
    for (size_t i = 0; i < 4; ++i)
        PutWord(out, 1 + i, payload[48 + i]);
    PutWord(out, 5, payload[52]);
    PutWord(out, 6, payload[53]);
    PutWord(out, 7, WordAt(payload, 4));
    std::memcpy(out.bytes.data() + 32, payload + 8, 32);
    std::memcpy(out.bytes.data() + 64, payload + 40, 8);
    // This byte is signed: 0xFF becomes 0xFFFFFFFF, still -1, where the plain widening used for
    // byte 55 would give 255.
    PutWord(out, 18, (juce::uint32)(juce::int32)(juce::int8) payload[54]);
    PutWord(out, 19, payload[55]);
}
}
