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

// Writes the command (its id as the codec's model reads it) with arguments 1 and 2, argument 3 when given (else the
// previous command's) and no payload into the codec's outgoing record, and encodes it.
void EncodeArgsCommand(SysExCodec& codec, juce::MidiMessage& out, uint32_t commandId, uint32_t arg1, uint32_t arg2,
                       const uint32_t* arg3);
// A parameter's value command: effect and parameter as arguments 1 and 2, the value's float bits as argument 3.
void EncodeValueCommand(SysExCodec& codec, juce::MidiMessage& out, uint32_t commandId, uint32_t effectId,
                        uint32_t parameterId, float value);

// Where a command message goes once it is made: the engine's queue, for the request of a component's transaction.
class CommandOut
{
public:
    virtual void Send(const juce::MidiMessage& message) = 0;

protected:
    ~CommandOut() = default;
};

// Makes the parameter's value command (as EncodeValueCommand) and hands it to out.
void SendValueCommand(SysExCodec& codec, CommandOut& out, uint32_t commandId, uint32_t effectId, uint32_t parameterId,
                      float value);

// Fills record from a command message. A message that is not a complete command message (not F0,
// not function 1, fields reaching into the checksum) leaves record unchanged and returns false. A
// payload length above 1024, or more packed groups than the body holds, sets status 1 and
// payloadLength 0 (payload untouched) and returns false. Returns true for a well-formed message.
bool DecodeCommandMessage(const juce::MidiMessage& message, CommandRecord& record);

// The 14-bit command id of a command message, or -1 when it has none (not F0, not function 1, or
// the id would reach into the checksum).
int CommandIdOf(const juce::MidiMessage& message);
}
