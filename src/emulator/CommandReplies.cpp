/*
 * Builds replies from requests: FailureOf starts from ReplyTo's echo and changes only the status,
 * so both repeat the same fields.
 */
#include "emulator/CommandReplies.h"

namespace emulator
{
DeviceCommand ReplyTo(const DeviceCommand& request)
{
    DeviceCommand reply;
    reply.commandId = request.commandId;
    reply.arg1 = request.arg1;
    reply.arg2 = request.arg2;
    reply.arg3 = request.arg3;
    return reply;
}

DeviceCommand FailureOf(const DeviceCommand& request, uint32_t statusCode)
{
    auto reply = ReplyTo(request);
    reply.status = statusCode;
    return reply;
}
}
