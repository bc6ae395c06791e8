#pragma once
#include "comm/wire/DumpRecords.h"
#include "ir/CaptureCipher.h"
#include <juce_core/juce_core.h>
#include <cstddef>
#include <cstdint>

namespace ir
{
// Cab dumps: standard (0x7A header, 0x7B data, 0x7C end), Lumen (0x5A, 0x5B, 0x5C) and capture
// (0x67, 0x68, 0x69). Words are 32-bit little-endian in the output blocks.

// Reads a standard or Lumen dump blob into words (emptied first). True when at least one word was
// collected and every message passed its checks; a data message that announces more words than it
// carries fails the whole blob.
bool ParseCabSysex(const uint8_t* data, size_t size, juce::MemoryBlock& words);
// The same for a capture dump; on success the first 8192 words are deciphered in place. Fails with
// fewer than 8192 words, and without a key.
bool ParseCaptureDumpSysex(const uint8_t* data, size_t size, const CaptureKey& key, juce::MemoryBlock& words);

// A whole standard dump for firmware.model into out (emptied first). kind 1, 2 or 3 and slot choose
// the location number; info points to the five numbers of the device-information message (may be null).
bool PackCabSysexData(const uint32_t* words, size_t byteSize, int kind, uint16_t slot,
                      const comm::FirmwareVersionInfo& firmware, const uint16_t* info, juce::MemoryBlock& out);
// A whole Lumen dump for the model byte given into out (emptied first).
bool PackCabSysexHeader(const uint32_t* words, size_t byteSize, uint8_t model, uint8_t bank, uint16_t slot,
                        juce::MemoryBlock& out);

// Re-packs a standard or Lumen dump for the target device; false when the blob does not parse.
bool ConvertCabSysexForModel(const juce::MemoryBlock& blob, int kind, uint16_t location,
                             const comm::FirmwareVersionInfo& firmware, const uint16_t* info, juce::MemoryBlock& out);

// Tells whether a cab file (dump or .ir file) is full resolution; false when it cannot tell.
bool IsCabIrFile(const uint8_t* data, size_t size, bool* fullResolution);

// The firmware major version without its beta flag.
uint32_t FirmwareMajor(const comm::FirmwareVersionInfo& firmware);
}
