// Command message decoding and the reply decoders over arbitrary messages.
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "app/Utf8Text.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    // Only messages JUCE's MIDI input makes: a short one starts with a status byte and is as long as it says.
    if (size <= 3 && data[0] < 0xf0
        && (data[0] < 0x80 || juce::MidiMessage::getMessageLengthFromFirstByte(data[0]) != static_cast<int>(size)))
        return 0;
    const juce::MidiMessage message(data, static_cast<int>(size));

    comm::CommandRecord record;
    if (comm::DecodeCommandMessage(message, record))
    {
        if (record.payloadLength > comm::kMaxCommandPayload)
            std::abort();
        // What decodes must encode and decode back to the same record.
        comm::SysExCodec codec;
        juce::MidiMessage encoded;
        if (!comm::EncodeCommandMessage(codec, encoded, record))
            std::abort();
        comm::CommandRecord again;
        if (!comm::DecodeCommandMessage(encoded, again) || again != record)
            std::abort();
    }
    comm::CommandIdOf(message);

    comm::SysExCodec codec;
    uint32_t a = 0, b = 0;
    float value = 0;
    juce::String text;
    comm::DecodeNameReply(codec, message, a, text);
    comm::DecodeIdNameReply(codec, message, a, b, text);
    comm::DecodeParamValueReply(codec, message, a, b, value, text);
    comm::DecodeNamedItemReply(codec, message, text, a);

    // Whatever text came back goes out again as a name, with the bytes as text through the program's text door.
    juce::MidiMessage rename;
    comm::EncodeSetSceneNameCmd(codec, rename, a, text + app::TextFromUtf8(data, size));
    if (rename.getRawDataSize() != comm::CommandMessageSize(32))
        std::abort();
    return 0;
}
