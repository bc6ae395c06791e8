#pragma once
#include "comm/wire/CommandRecord.h"
#include "device/jobs/JobLink.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <functional>

namespace device::jobs
{
// A requester's way to the device: the outgoing record filled by fill is sent for the command; true when the
// request completed, reply then being its first reply.
using RequestReplyFn = std::function<bool(juce::uint32 commandId, const std::function<void(comm::CommandRecord&)>& fill,
                                          juce::MidiMessage& reply)>;

// A request's end as a reply record: status 1 when no reply came (completed false) or it could not be read.
CommandReply DecodeReply(bool completed, const juce::MidiMessage& reply);

// One command with its three arguments and payload (cut to the record's size) through requestReply, its reply
// decoded: status 1 when no reply came or it could not be read.
CommandReply ExchangeCommand(const RequestReplyFn& requestReply, uint32_t commandId, uint32_t arg1, uint32_t arg2,
                             uint32_t arg3, const std::vector<uint8_t>& payload);
}
