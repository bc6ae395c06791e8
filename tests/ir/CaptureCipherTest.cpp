/*
 * Checks the cipher from the inside out: the single-block functions against fixed vectors, then
 * the multi-block functions, then the wrapper that takes an optional key and the parser for key
 * text. The multi-block test computes its expected words with XteaEncipher, so its result means
 * something only while the vector test passes.
 */
#include "IrTestSupport.h"
#include "ir/CaptureCipher.h"
#include <gtest/gtest.h>

namespace
{
struct XteaVector
{
    ir::CipherKey key;
    uint32_t plain[2];
    uint32_t cipher[2];
};

// Published XTEA vectors, words read big-endian from the hex strings.
const XteaVector kVectors[] = {
    { { 0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F }, { 0x41424344, 0x45464748 }, { 0x497DF3D0, 0x72612CB5 } },
    { { 0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F }, { 0x41414141, 0x41414141 }, { 0xE78F2D13, 0x744341D8 } },
    { { 0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F }, { 0x5A5B6E27, 0x8948D77F }, { 0x41414141, 0x41414141 } },
    { { 0, 0, 0, 0 }, { 0x41424344, 0x45464748 }, { 0xA0390589, 0xF8B8EFA5 } },
    { { 0, 0, 0, 0 }, { 0x41414141, 0x41414141 }, { 0xED23375A, 0x821A8C2D } },
};

TEST(Cipher, PublishedXteaVectorsEncipherAndDecipher)
{
    for (const auto& v : kVectors)
    {
        uint32_t a = v.plain[0], b = v.plain[1];
        ir::XteaEncipher(a, b, v.key);
        EXPECT_EQ(a, v.cipher[0]);
        EXPECT_EQ(b, v.cipher[1]);
        ir::XteaDecipher(a, b, v.key);
        EXPECT_EQ(a, v.plain[0]);
        EXPECT_EQ(b, v.plain[1]);
    }
}

TEST(Cipher, EachBlockUsesTheBaseKeyIncreasedByItsIndex)
{
    // The first key word sits just below the 32-bit limit, so the sum for block 2 wraps:
    // 0xFFFFFFFE + 2 gives 0.
    const ir::CipherKey base { 0xFFFFFFFE, 1, 2, 3 };
    // Seven words make three blocks of two and leave one word over.
    std::vector<uint32_t> words { 1, 2, 3, 4, 5, 6, 7 };
    auto run = words;
    ir::EncipherBlocks(run.data(), static_cast<uint32_t>(run.size()), base);
    for (uint32_t i = 0; i < 3; ++i)
    {
        uint32_t a = words[2 * i], b = words[2 * i + 1];
        ir::XteaEncipher(a, b, { base[0] + i, base[1] + i, base[2] + i, base[3] + i });
        EXPECT_EQ(run[2 * i], a);
        EXPECT_EQ(run[2 * i + 1], b);
    }
    EXPECT_EQ(run[6], 7u) << "an odd last word is not enciphered";
    ir::DecipherBlocks(run.data(), static_cast<uint32_t>(run.size()), base);
    EXPECT_EQ(run, words);
}

TEST(Cipher, NothingIsDecipheredWithoutAKeyAndTheKeyParsesFromHex)
{
    uint32_t words[2] = { 5, 6 };
    EXPECT_FALSE(ir::DecipherCaptureBlocks(words, 2, std::nullopt));
    // A refused call must also leave the caller's words as they were.
    EXPECT_EQ(words[0], 5u);
    EXPECT_TRUE(ir::DecipherCaptureBlocks(words, 2, ir::CipherKey { 1, 2, 3, 4 }));
    EXPECT_NE(words[0], 5u);

    const auto key = ir::ParseCipherKeyText("00010203 04050607 08090a0b 0C0D0E0F");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ((*key)[0], 0x00010203u);
    EXPECT_EQ((*key)[3], 0x0C0D0E0Fu);
    EXPECT_FALSE(ir::ParseCipherKeyText("").has_value());
    // Sixteen digits are half a key, so the length is refused.
    EXPECT_FALSE(ir::ParseCipherKeyText("0001020304050607").has_value());
    // The length of 32 is right here, so the leading g is the sole reason to refuse.
    EXPECT_FALSE(ir::ParseCipherKeyText("g0010203040506070809000000000000").has_value());
}
}
