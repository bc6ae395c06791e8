/*
 * Makes the random texts and the SHA-256 challenge for a PKCE sign-in, both written as Base64URL.
 */
#include "t3k/Pkce.h"
#include "app/Sha256.h"
#include <cerrno>
#include <sys/random.h>

namespace t3k
{
juce::String base64UrlEncode(const juce::MemoryBlock& bytes)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const auto* data = static_cast<const juce::uint8*>(bytes.getData());
    const size_t size = bytes.getSize();
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    // Each 3 bytes become 4 characters; a last group of 1 or 2 bytes gives 2 or 3. The single byte
    // 255 becomes "_w".
    for (size_t i = 0; i < size; i += 3)
    {
        const juce::uint32 group = (juce::uint32) data[i] << 16 | (i + 1 < size ? (juce::uint32) data[i + 1] << 8 : 0u)
                                   | (i + 2 < size ? (juce::uint32) data[i + 2] : 0u);
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        if (i + 1 < size)
            out += alphabet[(group >> 6) & 63];
        if (i + 2 < size)
            out += alphabet[group & 63];
    }
    return juce::String(out);
}

juce::String randomBytes(size_t n)
{
    juce::MemoryBlock bytes(n);
    auto* data = static_cast<char*>(bytes.getData());
    size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until all n are filled.
    while (filled < n)
    {
        const auto got = ::getrandom(data + filled, n - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {};
        filled += (size_t) got;
    }
    return base64UrlEncode(bytes);
}

// Hashes the verifier's text, not the bytes it was encoded from. The 32-byte digest gives 43
// characters.
juce::String pkceChallenge(const juce::String& verifier)
{
    const auto digest = app::Sha256Of(verifier.toRawUTF8(), verifier.getNumBytesAsUTF8());
    return base64UrlEncode(juce::MemoryBlock(digest.data(), digest.size()));
}
}
