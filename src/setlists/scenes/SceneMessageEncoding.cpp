/*
 * Copies a scene message's fields into a command record and has the codec's command encoder turn
 * that into the MIDI message.
 */
#include "setlists/scenes/SceneMessageEncoding.h"
#include "comm/wire/CommandMessage.h"

namespace setlists
{
bool EncodeSceneMessage(const comm::SysExCodec& codec, const SceneMessage& message, juce::MidiMessage& out,
                        const std::uint8_t* payload, size_t payloadSize)
{
    // Tested before anything is copied, because copy_n below does no bounds check of its own.
    if (payloadSize > comm::kMaxCommandPayload)
        return false;
    comm::CommandRecord record;
    record.commandId = codec.model >= 16 && codec.model <= 18 ? message.command : 0;
    record.arg1 = message.arg1;
    record.arg2 = message.arg2;
    record.arg3 = message.arg3;
    if (message.sceneByte.has_value())
    {
        record.payload[0] = *message.sceneByte;
        record.payloadLength = 1;
    }
    // A given payload replaces the scene byte, since both start at payload[0].
    if (payload != nullptr && payloadSize > 0)
    {
        std::copy_n(payload, payloadSize, record.payload.begin());
        record.payloadLength = static_cast<std::uint32_t>(payloadSize);
    }
    return comm::EncodeCommandMessage(codec, out, record);
}
}
