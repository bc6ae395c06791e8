#pragma once
#include "comm/wire/CommandRecord.h"
#include <juce_audio_basics/juce_audio_basics.h>

namespace comm
{
// Reply decoders: each decodes the reply into the codec's reply record and returns its status. A
// non-zero status returns at once with no output written. A message that is not a well-formed
// command message returns kMalformedReplyStatus, so a stale earlier status is never reported.
constexpr uint32_t kMalformedReplyStatus = 1;

// number: arg3 of the request last encoded through the same codec; name: up to 32 payload bytes up to
// the first zero, empty when the first payload byte is 0x80 or above.
uint32_t DecodeNameReply(SysExCodec& codec, const juce::MidiMessage& reply, uint32_t& number, juce::String& name);

// arg1 and arg2 of the reply; name: the payload up to the first zero with bytes of 0x80 or above
// shown as spaces, empty when the payload is longer than 32 bytes.
uint32_t DecodeIdNameReply(SysExCodec& codec, const juce::MidiMessage& reply, uint32_t& arg1, uint32_t& arg2,
                           juce::String& name);

// arg1 and arg2; value: the bits of arg3 as a float; text: at most 31 payload bytes up to the first
// zero, empty when the first payload byte is 0x80 or above.
uint32_t DecodeParamValueReply(SysExCodec& codec, const juce::MidiMessage& reply, uint32_t& arg1, uint32_t& arg2,
                               float& value, juce::String& text);

// Where a value command's reply goes once it is read: the parameter's ids, its value and its text as the device sent
// them.
class ParamValueTaker
{
public:
    virtual void TakeParamValue(uint32_t effectId, uint32_t parameterId, float value, const juce::String& text) = 0;

protected:
    ~ParamValueTaker() = default;
};

// Reads a value command's reply as DecodeParamValueReply does and hands what it carries to taker; a reply with a
// non-zero status hands nothing on. Returns the status.
uint32_t ReadParamValueReply(SysExCodec& codec, const juce::MidiMessage& reply, ParamValueTaker& taker);

// name: at most 31 payload bytes up to the first zero with bytes of 0x80 or above shown as spaces, and
// value: arg3; when the first payload byte is 0x80 or above the name is empty and value is not written.
uint32_t DecodeNamedItemReply(SysExCodec& codec, const juce::MidiMessage& reply, juce::String& name, uint32_t& value);
}
