#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace app
{
// The program's SHA-256 (FIPS 180-4). Whole 64-byte blocks are compressed where they lie in the caller's
// bytes; only a block split between two Add calls, and the padding, pass through the block held here.
class Sha256
{
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();

    void Add(const void* data, size_t size);
    // The digest of everything added; the hash then starts again from nothing.
    Digest Finish();

private:
    void AddBlocks(const uint8_t* blocks, size_t count);

    uint32_t state[8];
    uint8_t pending[64];
    size_t pendingSize = 0;
    uint64_t totalBytes = 0;
};

// The digest of size bytes in one call.
Sha256::Digest Sha256Of(const void* data, size_t size);
}
