/*
 * Unpacks command replies into names, numbers and values. Each decoder first has DecodeReply fill
 * the codec's reply record and stops on a non-zero status; only then does it copy fields and build
 * text with PayloadText. The text rules differ by reply kind, in the length limit and in how bytes
 * of 0x80 and above are treated, so the decoders are not interchangeable. The next decode through
 * the same codec overwrites the reply record.
 */
#include "comm/wire/CommandReplyDecoders.h"
#include "comm/wire/FloatWord.h"
#include "comm/wire/CommandMessage.h"
#include <algorithm>

namespace comm
{
namespace
{
constexpr size_t kNameLength = 32;

enum class HighBytes
{
    // The byte's value becomes the character code, so 0xE9 gives U+00E9.
    Keep,
    AsSpace
};

// Payload bytes [0, limit) up to the first zero; each byte one character.
juce::String PayloadText(const CommandRecord& record, size_t limit, HighBytes high)
{
    // The third bound keeps the loop inside the payload array whatever length the record claims.
    const size_t count = std::min<size_t>({ record.payloadLength, limit, kMaxCommandPayload });
    juce::String text;
    text.preallocateBytes(count);
    for (size_t i = 0; i < count && record.payload[i] != 0; ++i)
    {
        const uint8_t byte = record.payload[i];
        text += juce::String::charToString(byte >= 0x80 && high == HighBytes::AsSpace ? juce::juce_wchar(' ')
                                                                                      : juce::juce_wchar(byte));
    }
    return text;
}

bool FirstPayloadByteIsHigh(const CommandRecord& record)
{
    return record.payloadLength > 0 && record.payload[0] >= 0x80;
}

// Decodes into the codec's reply record; returns its status, or kMalformedReplyStatus.
uint32_t DecodeReply(SysExCodec& codec, const juce::MidiMessage& reply)
{
    return DecodeCommandMessage(reply, codec.reply) ? codec.reply.status : kMalformedReplyStatus;
}
}

uint32_t DecodeNameReply(SysExCodec& codec, const juce::MidiMessage& reply, uint32_t& number, juce::String& name)
{
    const uint32_t status = DecodeReply(codec, reply);
    if (status != 0)
        return status;
    // The number comes from the outgoing record, not the reply, so decode before encoding another
    // command through this codec, or the name is paired with the wrong number.
    number = codec.outgoing.arg3;
    name =
        FirstPayloadByteIsHigh(codec.reply) ? juce::String() : PayloadText(codec.reply, kNameLength, HighBytes::Keep);
    return 0;
}

uint32_t DecodeIdNameReply(SysExCodec& codec, const juce::MidiMessage& reply, uint32_t& arg1, uint32_t& arg2,
                           juce::String& name)
{
    const uint32_t status = DecodeReply(codec, reply);
    if (status != 0)
        return status;
    arg1 = codec.reply.arg1;
    arg2 = codec.reply.arg2;
    // A 32-byte payload is still read in full; 33 bytes give an empty name rather than a cut one.
    name = codec.reply.payloadLength > kNameLength ? juce::String()
                                                   : PayloadText(codec.reply, kNameLength, HighBytes::AsSpace);
    return 0;
}

uint32_t DecodeParamValueReply(SysExCodec& codec, const juce::MidiMessage& reply, uint32_t& arg1, uint32_t& arg2,
                               float& value, juce::String& text)
{
    const uint32_t status = DecodeReply(codec, reply);
    if (status != 0)
        return status;
    arg1 = codec.reply.arg1;
    arg2 = codec.reply.arg2;
    value = comm::WordToFloat(codec.reply.arg3);
    text = FirstPayloadByteIsHigh(codec.reply) ? juce::String()
                                               : PayloadText(codec.reply, kNameLength - 1, HighBytes::Keep);
    return 0;
}

uint32_t ReadParamValueReply(SysExCodec& codec, const juce::MidiMessage& reply, ParamValueTaker& taker)
{
    uint32_t effectId = 0, parameterId = 0;
    float value = 0.0f;
    juce::String text;
    const uint32_t status = DecodeParamValueReply(codec, reply, effectId, parameterId, value, text);
    // The text is a local here, so a taker that wants it after the call has to keep its own copy.
    if (status == 0)
        taker.TakeParamValue(effectId, parameterId, value, text);
    return status;
}

uint32_t DecodeNamedItemReply(SysExCodec& codec, const juce::MidiMessage& reply, juce::String& name, uint32_t& value)
{
    const uint32_t status = DecodeReply(codec, reply);
    if (status != 0)
        return status;
    if (FirstPayloadByteIsHigh(codec.reply))
    {
        // The reply still counts as a success while value keeps what the caller put there, so set
        // it beforehand.
        name = juce::String();
        return 0;
    }
    name = PayloadText(codec.reply, kNameLength - 1, HighBytes::AsSpace);
    value = codec.reply.arg3;
    return 0;
}
}
