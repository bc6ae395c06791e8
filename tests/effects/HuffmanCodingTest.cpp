#include <gtest/gtest.h>
#include "effects/presets/HuffmanCoding.h"
#include <random>
#include <vector>

using namespace effects::presets;

namespace
{
std::vector<uint8_t> Encode(const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out(body.size() + 1024, 0xEE);
    const auto length = HuffmanEncode(body.data(), body.size(), out.data(), out.size());
    EXPECT_TRUE(length.has_value());
    out.resize(length.value_or(0));
    return out;
}

std::vector<uint8_t> Decode(const std::vector<uint8_t>& stream, size_t count)
{
    std::vector<uint8_t> out(count);
    EXPECT_TRUE(HuffmanDecode(stream.data(), stream.size(), out.data(), count));
    return out;
}
}

TEST(HuffmanCoding, RandomBodiesRoundTrip)
{
    std::mt19937 random(1234);
    for (size_t size : { size_t { 1 }, size_t { 2 }, size_t { 3 }, size_t { 100 }, size_t { 4097 }, size_t { 33333 },
                         size_t { 65536 } })
    {
        // Skewed values give deep trees; uniform ones give all 256 leaves.
        for (bool skewed : { false, true })
        {
            std::vector<uint8_t> body(size);
            std::geometric_distribution<int> geometric(0.3);
            std::uniform_int_distribution<int> uniform(0, 255);
            for (auto& b : body)
                b = static_cast<uint8_t>(skewed ? std::min(geometric(random), 255) : uniform(random));
            EXPECT_EQ(Decode(Encode(body), size), body) << "size " << size << (skewed ? " skewed" : " uniform");
        }
    }
}

TEST(HuffmanCoding, EmptyBodyWritesNothing)
{
    uint8_t out[4] = {};
    EXPECT_EQ(HuffmanEncode(nullptr, 0, out, sizeof(out)), size_t { 0 });
}

TEST(HuffmanCoding, SingleSymbolBodyIsALoneLeaf)
{
    const std::vector<uint8_t> body(20, 0x5A);
    const auto stream = Encode(body);
    // 1 flag bit, 8 symbol bits, then one 0 bit per byte: 29 bits.
    ASSERT_EQ(stream.size(), 4u);
    EXPECT_EQ(stream[0], 0xAD); // 1 0101101
    EXPECT_EQ(stream[1], 0x00); // 0 then codes
    EXPECT_EQ(stream[2], 0x00);
    EXPECT_EQ(stream[3], 0x00);
    // The decoder reads no code bits for a lone leaf, even from a stream that holds only the tree.
    const std::vector<uint8_t> treeOnly { 0xAD, 0x00 };
    EXPECT_EQ(Decode(treeOnly, 1000), std::vector<uint8_t>(1000, 0x5A));
}

TEST(HuffmanCoding, EqualCountsPutTheLargerByteOnTheLeft)
{
    const std::vector<uint8_t> body { 0x41, 0x42 };
    // Inner 0, leaf 0x42, leaf 0x41, then codes: 0x41 -> 1, 0x42 -> 0.
    // 0 1 01000010 1 01000001 1 0 = 0101 0000 1010 1000 0011 0
    const std::vector<uint8_t> expected { 0x50, 0xA8, 0x30 };
    EXPECT_EQ(Encode(body), expected);
    EXPECT_EQ(Decode(expected, 2), body);
}

TEST(HuffmanCoding, DamagedStreamsFail)
{
    std::vector<uint8_t> out(8);
    // Tree cut off inside a symbol.
    const std::vector<uint8_t> cut { 0x80 };
    EXPECT_FALSE(HuffmanDecode(cut.data(), cut.size(), out.data(), 1));
    // A tree of inner nodes only would need more than the node pool holds.
    const std::vector<uint8_t> innerOnly(100, 0x00);
    EXPECT_FALSE(HuffmanDecode(innerOnly.data(), innerOnly.size(), out.data(), 1));
    // Codes running past the end of the stream.
    const std::vector<uint8_t> body { 1, 2, 3, 4, 5, 6, 7, 8 };
    auto stream = Encode(body);
    stream.pop_back();
    EXPECT_FALSE(HuffmanDecode(stream.data(), stream.size(), out.data(), body.size()));
    EXPECT_FALSE(HuffmanDecode(nullptr, 0, out.data(), 1));
}

TEST(HuffmanCoding, EncoderStopsAtItsCapacity)
{
    std::vector<uint8_t> body(1000);
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> out(200, 0);
    std::vector<uint8_t> guard(out);
    EXPECT_FALSE(HuffmanEncode(body.data(), body.size(), out.data(), 100).has_value());
    EXPECT_TRUE(std::equal(out.begin() + 100, out.end(), guard.begin() + 100));
}
