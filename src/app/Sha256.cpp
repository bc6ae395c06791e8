#include "app/Sha256.h"
#include "app/Sha256Blocks.h"
#include <algorithm>
#include <cstring>

namespace app
{
namespace
{
constexpr uint32_t kInitialState[8] = { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };

inline uint32_t Rotr(uint32_t x, int n)
{
    return (x >> n) | (x << (32 - n));
}

inline uint32_t LoadBigEndian(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8
           | static_cast<uint32_t>(p[3]);
}

inline void StoreBigEndian(uint32_t value, uint8_t* p)
{
    p[0] = static_cast<uint8_t>(value >> 24);
    p[1] = static_cast<uint8_t>(value >> 16);
    p[2] = static_cast<uint8_t>(value >> 8);
    p[3] = static_cast<uint8_t>(value);
}

// Schedule word i (16 or later) from the 16 before it, kept in a ring of 16.
inline uint32_t NextScheduleWord(uint32_t w[16], int i)
{
    const uint32_t w15 = w[(i - 15) & 15], w2 = w[(i - 2) & 15];
    const uint32_t s0 = Rotr(w15, 7) ^ Rotr(w15, 18) ^ (w15 >> 3);
    const uint32_t s1 = Rotr(w2, 17) ^ Rotr(w2, 19) ^ (w2 >> 10);
    return w[i & 15] += s1 + w[(i - 7) & 15] + s0;
}

// One round. Instead of moving every working variable along, the caller names them in turn: the round writes
// its new "a" into h and adds to d, so the next round is called with the names shifted by one.
inline void Round(uint32_t a, uint32_t b, uint32_t c, uint32_t& d, uint32_t e, uint32_t f, uint32_t g, uint32_t& h,
                  uint32_t constantPlusWord)
{
    const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + (g ^ (e & (f ^ g))) + constantPlusWord;
    const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) | (c & (a | b)));
    d += t1;
    h = t1 + t2;
}

void Compress(uint32_t state[8], const uint8_t* block)
{
    uint32_t w[16];
    for (int i = 0; i < 16; ++i)
        w[i] = LoadBigEndian(block + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4], f = state[5], g = state[6],
             h = state[7];
    // Unrolled, the ring's indexes are constants and its words stay in registers: a third faster.
#pragma GCC unroll 8
    for (int i = 0; i < 64; i += 8)
    {
        if (i >= 16)
            for (int j = 0; j < 8; ++j)
                NextScheduleWord(w, i + j);
        Round(a, b, c, d, e, f, g, h, kSha256RoundConstants[i] + w[i & 15]);
        Round(h, a, b, c, d, e, f, g, kSha256RoundConstants[i + 1] + w[(i + 1) & 15]);
        Round(g, h, a, b, c, d, e, f, kSha256RoundConstants[i + 2] + w[(i + 2) & 15]);
        Round(f, g, h, a, b, c, d, e, kSha256RoundConstants[i + 3] + w[(i + 3) & 15]);
        Round(e, f, g, h, a, b, c, d, kSha256RoundConstants[i + 4] + w[(i + 4) & 15]);
        Round(d, e, f, g, h, a, b, c, kSha256RoundConstants[i + 5] + w[(i + 5) & 15]);
        Round(c, d, e, f, g, h, a, b, kSha256RoundConstants[i + 6] + w[(i + 6) & 15]);
        Round(b, c, d, e, f, g, h, a, kSha256RoundConstants[i + 7] + w[(i + 7) & 15]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}
}

void CompressBlocksPortable(uint32_t state[8], const uint8_t* blocks, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        Compress(state, blocks + 64 * i);
}

Sha256::Sha256()
{
    std::memcpy(state, kInitialState, sizeof(state));
}

void Sha256::AddBlocks(const uint8_t* blocks, size_t count)
{
    // The processor's SHA instructions compress a block several times faster where it has them.
    static const bool withInstructions = HasShaInstructions();
    if (withInstructions)
        CompressBlocksWithShaInstructions(state, blocks, count);
    else
        CompressBlocksPortable(state, blocks, count);
}

void Sha256::Add(const void* data, size_t size)
{
    jassert(data != nullptr || size == 0);
    if (size == 0)
        return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    totalBytes += size;
    if (pendingSize > 0)
    {
        const size_t taken = std::min(size, sizeof(pending) - pendingSize);
        std::memcpy(pending + pendingSize, bytes, taken);
        pendingSize += taken;
        bytes += taken;
        size -= taken;
        if (pendingSize < sizeof(pending))
            return;
        AddBlocks(pending, 1);
        pendingSize = 0;
    }
    AddBlocks(bytes, size / 64);
    pendingSize = size % 64;
    if (pendingSize > 0)
        std::memcpy(pending, bytes + size - pendingSize, pendingSize);
}

Sha256::Digest Sha256::Finish()
{
    // A one bit, zeros up to 8 bytes short of a block's end, then the message's length in bits.
    const uint64_t bitLength = totalBytes * 8;
    pending[pendingSize++] = 0x80;
    if (pendingSize > 56)
    {
        std::memset(pending + pendingSize, 0, sizeof(pending) - pendingSize);
        AddBlocks(pending, 1);
        pendingSize = 0;
    }
    std::memset(pending + pendingSize, 0, 56 - pendingSize);
    StoreBigEndian(static_cast<uint32_t>(bitLength >> 32), pending + 56);
    StoreBigEndian(static_cast<uint32_t>(bitLength), pending + 60);
    AddBlocks(pending, 1);

    Digest digest;
    for (int i = 0; i < 8; ++i)
        StoreBigEndian(state[i], digest.data() + 4 * i);
    *this = Sha256();
    return digest;
}

Sha256::Digest Sha256Of(const void* data, size_t size)
{
    Sha256 hash;
    hash.Add(data, size);
    return hash.Finish();
}
}
