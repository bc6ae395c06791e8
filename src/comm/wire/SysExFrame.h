#pragma once
#include "comm/wire/SysExFunction.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstddef>
#include <cstdint>

namespace comm
{
// Frame of every message: F0, 00 6E 2B, model, function, body (7-bit bytes), checksum, F7.
constexpr uint8_t kSysExStart = 0xF0;
constexpr uint8_t kSysExEnd = 0xF7;
constexpr int kSysExBodyOffset = 6;
constexpr int kSysExFrameOverhead = 8;

// XOR of count bytes, masked to 7 bits: the frame checksum when taken over bytes 0 to n-3.
uint8_t SysExChecksum(const uint8_t* data, size_t count);

// True when data starts with F0 and the maker's manufacturer id.
bool HasMakerHeader(const uint8_t* data, size_t size);

// Length of the first message of a stream, up to and including its first F7; 0 when there is none.
size_t LeadingMessageLength(const uint8_t* data, size_t size);

// True when the byte before the final one equals the checksum of everything ahead of it.
bool HasValidChecksum(const uint8_t* data, size_t size);

// Frames length body bytes into out; a null body gives the 8-byte message without body.
// Body bytes are copied unchanged; callers keep them below 0x80.
void BuildSysExMessage(juce::MidiMessage& out, uint8_t function, const uint8_t* body, int length, uint8_t model);
// The same frame appended to a byte stream.
void AppendSysExMessage(juce::MemoryBlock& out, uint8_t function, const uint8_t* body, size_t length, uint8_t model);

// The value of count 7-bit groups from byte offset, low group first; 0 when count is below 1 or
// the groups do not all lie inside the message.
uint32_t ReadSeptets(const juce::MidiMessage& message, int offset, int count);
}
