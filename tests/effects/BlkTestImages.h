/*
 * Puts test images together in memory by chained calls that append to one byte vector and return
 * the builder. The fields are not checked against each other, so a malformed image is as easy to
 * make as a valid one.
 */
#pragma once
#include <juce_core/juce_core.h>
#include <cstring>
#include <vector>

namespace blktest
{
// Builds ".blk" images by hand, field by field, little-endian.
class ImageBuilder
{
public:
    ImageBuilder& U8(int v)
    {
        bytes.push_back((juce::uint8) v);
        return *this;
    }
    ImageBuilder& U16(int v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    // Low half first: 0x12345678 is appended as 78 56 34 12.
    ImageBuilder& U32(juce::uint32 v) { return U16((int) (v & 0xFFFF)).U16((int) (v >> 16)); }
    ImageBuilder& Raw(std::initializer_list<int> values)
    {
        for (auto v : values)
            U8(v);
        return *this;
    }
    ImageBuilder& Fill(int count, int value)
    {
        bytes.insert(bytes.end(), (size_t) count, (juce::uint8) value);
        return *this;
    }
    ImageBuilder& Text(const char* utf8)
    {
        // Counts bytes, not characters, and no terminator is written.
        const auto n = (juce::uint32) std::strlen(utf8);
        U32(n);
        bytes.insert(bytes.end(), utf8, utf8 + n);
        return *this;
    }
    // Version, model 16 firmware 31.02, a fixed Uuid and the block type.
    ImageBuilder& Head(int version, juce::uint32 blockType)
    {
        U16(version).U16(16).U8(31).U8(2);
        for (int i = 0; i < 16; ++i)
            U8(0x10 + i);
        return U32(blockType);
    }
    // The bytes with their checksum appended.
    std::vector<juce::uint8> Finish() const
    {
        // Works on a copy, so the builder can be extended or finished again.
        auto out = bytes;
        juce::uint8 sum = 0;
        for (auto b : out)
            sum ^= b;
        // The top bit is cleared: an exclusive or of 0xFF is stored as 0x7F.
        out.push_back((juce::uint8)(sum & 0x7F));
        return out;
    }

    std::vector<juce::uint8> bytes;
};
}
