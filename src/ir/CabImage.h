#pragma once
#include "comm/wire/FloatWord.h"
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>

namespace ir
{
// The device's cab image: 32-bit little-endian words, 31 name bytes, the format marker in byte 31,
// then one sample per word.
constexpr size_t kCabHeaderBytes = 32;
constexpr size_t kCabHeaderWords = 8;
constexpr size_t kCabMarkerByte = 31;
constexpr size_t kCabNameBytes = 31;
constexpr uint32_t kStandardImageWords = 2048;
constexpr uint32_t kLumenImageWords = 65536;

constexpr uint8_t MARKER_STANDARD = 0x80;
constexpr uint8_t MARKER_VELVET = 0xA0;
constexpr uint8_t MARKER_LUMEN = 0xB0;

// Samples are floats when bit 7 of the marker is set, else signed integers of full scale 2^31.
double CabWordToSample(uint32_t word, uint8_t marker);

// Reads the name from bytes 0-30; empty when the first byte is not printable. False for a null header.
bool GetCabIrName(const uint32_t* header, juce::String& name);
// Writes the blank-padded name into bytes 0-30; byte 31 keeps the marker.
void SetCabIrName(uint8_t* header, const juce::String& name);
// Blank-pads a non-empty name to ((units & 0xFF) + 1) x 32 characters.
juce::String PadIrName(const juce::String& name, uint8_t units);
// The first 64 bytes of a .ir file up to the first NUL, trailing white space removed.
bool CleanIrFileName(const uint8_t* data, uint32_t size, juce::String& name);
}
