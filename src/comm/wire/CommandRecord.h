#pragma once
#include <array>
#include <cstdint>

namespace comm
{
constexpr uint32_t kMaxCommandPayload = 1024;

// The body of a function-1 command message, decoded.
struct CommandRecord
{
    uint32_t commandId = 0; // 14 bits used
    uint32_t arg1 = 0; // 14 bits used
    uint32_t arg2 = 0; // 14 bits used
    uint32_t arg3 = 0; // full 32 bits (also carries float bits)
    uint32_t status = 0; // 0 in a successful reply; 1 also for a malformed payload length
    uint32_t payloadLength = 0; // at most kMaxCommandPayload
    std::array<uint8_t, kMaxCommandPayload> payload {};

    bool operator==(const CommandRecord& other) const;
    bool operator!=(const CommandRecord& other) const { return !(*this == other); }
};

// The codec context every sender embeds: the model byte it writes and whose command ids it uses, the
// outgoing record (reused by every encode, never cleared between commands) and the last decoded reply.
struct SysExCodec
{
    uint8_t model = 16;
    CommandRecord outgoing;
    CommandRecord reply;
};
}
