#include <gtest/gtest.h>
#include "app/Sha256.h"
#include "app/Sha256Blocks.h"
#include <juce_cryptography/juce_cryptography.h>
#include <string>
#include <algorithm>

namespace
{
std::string Hex(const app::Sha256::Digest& digest)
{
    return juce::String::toHexString(digest.data(), static_cast<int>(digest.size()), 0).toStdString();
}

// Bytes that differ from block to block, so a block compressed twice or skipped changes the digest.
std::string Message(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 64) & 0xFF);
    return bytes;
}

std::string JuceHex(const std::string& bytes)
{
    return juce::SHA256(bytes.data(), bytes.size()).toHexString().toStdString();
}
}

TEST(Sha256, StandardVectors)
{
    const struct
    {
        const char* name;
        std::string message;
        const char* digest;
    } cases[] = {
        { "empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855" },
        { "abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad" },
        { "448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
          "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1" },
        { "896 bits",
          "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
          "nopqrstu",
          "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1" },
        { "one million a", std::string(1000000, 'a'),
          "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(app::Sha256Of(c.message.data(), c.message.size())), c.digest);
    }
}

// Lengths around the padding's edges (one block or two for the length), each fed whole and in pieces that
// split blocks at every offset kind: the digest must not depend on how the bytes arrive.
TEST(Sha256, AgreesWithJuceAtEveryPaddingEdgeHoweverTheBytesArrive)
{
    const size_t lengths[] = { 1, 55, 56, 63, 64, 65, 119, 120, 127, 128, 129, 1000, 4096 + 17 };
    const size_t pieces[] = { 1, 3, 55, 63, 64, 65, 200 };
    for (const auto length : lengths)
    {
        SCOPED_TRACE(length);
        const auto message = Message(length);
        const auto expected = JuceHex(message);
        EXPECT_EQ(Hex(app::Sha256Of(message.data(), message.size())), expected);
        for (const auto piece : pieces)
        {
            SCOPED_TRACE(piece);
            app::Sha256 hash;
            for (size_t at = 0; at < length; at += piece)
                hash.Add(message.data() + at, std::min(piece, length - at));
            EXPECT_EQ(Hex(hash.Finish()), expected);
        }
    }
}

TEST(Sha256, FinishStartsTheNextHashFromNothing)
{
    app::Sha256 hash;
    hash.Add("abc", 3);
    hash.Add(nullptr, 0);
    EXPECT_EQ(Hex(hash.Finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hex(hash.Finish()), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// The processor's SHA instructions and the plain C++ rounds leave the same state after one block and after many
// in one call, from the initial state and from a state of arbitrary words; the whole-hash tests above take only
// whichever form this processor runs.
TEST(Sha256, ShaInstructionsCompressBlocksAsThePortableRoundsDo)
{
    if (!app::HasShaInstructions())
        GTEST_SKIP() << "this processor has no SHA instructions";
    const auto blocks = Message(64 * 37);
    const uint32_t initial[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    const uint32_t arbitrary[8] = { 0xdeadbeef, 0x01234567, 0x89abcdef, 0xfedcba98,
                                    0x76543210, 0x0badf00d, 0xffffffff, 0x00000000 };
    for (const auto* start : { initial, arbitrary })
        for (const size_t count : { size_t { 1 }, size_t { 2 }, size_t { 37 } })
        {
            SCOPED_TRACE(count);
            uint32_t portable[8], instructions[8];
            std::copy(start, start + 8, portable);
            std::copy(start, start + 8, instructions);
            const auto* bytes = reinterpret_cast<const uint8_t*>(blocks.data());
            app::CompressBlocksPortable(portable, bytes, count);
            app::CompressBlocksWithShaInstructions(instructions, bytes, count);
            EXPECT_TRUE(std::equal(portable, portable + 8, instructions));
        }
}
