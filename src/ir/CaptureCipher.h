#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <optional>

namespace ir
{
// XTEA, 32 cycles, over 64-bit blocks of two little-endian words (the first word is the first half).
using CipherKey = std::array<uint32_t, 4>;

void XteaEncipher(uint32_t& v0, uint32_t& v1, const CipherKey& key);
void XteaDecipher(uint32_t& v0, uint32_t& v1, const CipherKey& key);

// Block i of a run uses the base key with each word increased by i.
void EncipherBlocks(uint32_t* words, uint32_t wordCount, const CipherKey& baseKey);
void DecipherBlocks(uint32_t* words, uint32_t wordCount, const CipherKey& baseKey);

// The base key the device shares, or none. It is not shipped: the setting "IR_CIPHER_KEY" holds it as 32 hex
// digits (four big-endian words), and it is empty by default. The application reads it once and hands it to
// each part that reads or writes enciphered data; the emulated Kestrel is given its own.
using CaptureKey = std::optional<CipherKey>;
constexpr const char* kCipherKeySetting = "IR_CIPHER_KEY";
// 32 hex digits, blanks ignored; anything else gives no key.
CaptureKey ParseCipherKeyText(const juce::String& text);

// What the user is told when enciphered data is met without a key.
extern const char* const kNoCipherKeyMessage;

// Deciphers wordCount/2 blocks in place with the key; false, data untouched, without a key.
bool DecipherCaptureBlocks(uint32_t* words, uint32_t wordCount, const CaptureKey& key);
}
