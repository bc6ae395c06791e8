/*
 * Turns a command's arguments into an outgoing record, runs it through the caller's request
 * function and reduces the answer to a CommandReply.
 */
#include "device/jobs/CommandExchange.h"
#include "comm/wire/CommandMessage.h"
#include <algorithm>

namespace device::jobs
{
CommandReply ExchangeCommand(const RequestReplyFn& requestReply, uint32_t commandId, uint32_t arg1, uint32_t arg2,
                             uint32_t arg3, const std::vector<uint8_t>& payload)
{
    CommandReply result;
    juce::MidiMessage reply;
    // Captures the arguments by reference, so requestReply must be done with fill before it
    // returns.
    const auto fill = [&](comm::CommandRecord& record) {
        record.arg1 = arg1;
        record.arg2 = arg2;
        record.arg3 = arg3;
        record.payloadLength = static_cast<uint32_t>(juce::jmin(payload.size(), record.payload.size()));
        std::copy_n(payload.begin(), record.payloadLength, record.payload.begin());
    };
    const bool completed = requestReply(commandId, fill, reply);
    return DecodeReply(completed, reply);
}

CommandReply DecodeReply(bool completed, const juce::MidiMessage& reply)
{
    CommandReply result;
    result.completed = completed;
    comm::CommandRecord decoded;
    if (!completed || !comm::DecodeCommandMessage(reply, decoded))
    {
        // A missing and an unreadable reply share status 1; completed tells them apart, staying
        // true for the unreadable one.
        result.status = 1;
        return result;
    }
    result.status = decoded.status;
    result.arg3 = decoded.arg3;
    // Takes just the announced bytes, not the record's whole payload array.
    result.payload.assign(decoded.payload.begin(), decoded.payload.begin() + decoded.payloadLength);
    return result;
}
}
