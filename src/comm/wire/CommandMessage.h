#pragma once
#include "comm/wire/CommandRecord.h"
#include <juce_audio_basics/juce_audio_basics.h>

namespace comm
{
// Size of a command message with payloadLength payload bytes: 23 + ceil(8p / 7).
int CommandMessageSize(uint32_t payloadLength);

// Writes record as a command message with the codec's model byte. Returns false, leaving out
// untouched, when the record's payloadLength exceeds kMaxCommandPayload.
bool EncodeCommandMessage(const SysExCodec& codec, juce::MidiMessage& out, const CommandRecord& record);

// Fills record from a command message. A message that is not a complete command message (not F0,
// not function 1, fields reaching into the checksum) leaves record unchanged and returns false. A
// payload length above 1024, or more packed groups than the body holds, sets status 1 and
// payloadLength 0 (payload untouched) and returns false. Returns true for a well-formed message.
bool DecodeCommandMessage(const juce::MidiMessage& message, CommandRecord& record);

// The 14-bit command id of a command message, or -1 when it has none (not F0, not function 1, or
// the id would reach into the checksum).
int CommandIdOf(const juce::MidiMessage& message);
}
