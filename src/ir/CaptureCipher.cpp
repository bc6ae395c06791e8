#include "ir/CaptureCipher.h"

namespace ir
{
namespace
{
constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kCycles = 32;

CipherKey KeyForBlock(const CipherKey& base, uint32_t index)
{
    return { base[0] + index, base[1] + index, base[2] + index, base[3] + index };
}
}

const char* const kNoCipherKeyMessage =
    "Corvane has no key for the Kestrel's enciphered impulse responses (.ir files, Velvet cabs and capture "
    "results), so it cannot read or write them. To add it, quit Corvane, open the file Corvane.settings in the "
    "settings folder (Preferences, Workspace, Global Settings, Show opens it) in a text editor, write the key "
    "(32 hex digits) between the quotes of the line with IR_CIPHER_KEY and start Corvane again.";

void XteaEncipher(uint32_t& v0, uint32_t& v1, const CipherKey& key)
{
    uint32_t sum = 0;
    for (int i = 0; i < kCycles; ++i)
    {
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
        sum += kDelta;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
    }
}

void XteaDecipher(uint32_t& v0, uint32_t& v1, const CipherKey& key)
{
    uint32_t sum = kDelta * static_cast<uint32_t>(kCycles);
    for (int i = 0; i < kCycles; ++i)
    {
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
        sum -= kDelta;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
    }
}

void EncipherBlocks(uint32_t* words, uint32_t wordCount, const CipherKey& baseKey)
{
    for (uint32_t i = 0; i < wordCount / 2; ++i)
        XteaEncipher(words[2 * i], words[2 * i + 1], KeyForBlock(baseKey, i));
}

void DecipherBlocks(uint32_t* words, uint32_t wordCount, const CipherKey& baseKey)
{
    for (uint32_t i = 0; i < wordCount / 2; ++i)
        XteaDecipher(words[2 * i], words[2 * i + 1], KeyForBlock(baseKey, i));
}

CaptureKey ParseCipherKeyText(const juce::String& text)
{
    const juce::String digits = text.removeCharacters(" \t\r\n");
    if (digits.length() != 32 || !digits.containsOnly("0123456789abcdefABCDEF"))
        return std::nullopt;
    CipherKey key {};
    for (int i = 0; i < 4; ++i)
        key[static_cast<size_t>(i)] = static_cast<uint32_t>(digits.substring(i * 8, i * 8 + 8).getHexValue64());
    return key;
}

bool DecipherCaptureBlocks(uint32_t* words, uint32_t wordCount, const CaptureKey& key)
{
    if (!key || words == nullptr)
        return false;
    DecipherBlocks(words, wordCount, *key);
    return true;
}
}
