/*
 * Compares two records by their fields and by only the payload bytes in use, so leftovers past
 * payloadLength do not make equal commands differ.
 */
#include "comm/wire/CommandRecord.h"
#include <algorithm>

namespace comm
{
bool CommandRecord::operator==(const CommandRecord& other) const
{
    if (commandId != other.commandId || arg1 != other.arg1 || arg2 != other.arg2 || arg3 != other.arg3
        || status != other.status || payloadLength != other.payloadLength)
        return false;
    // The clamp keeps an oversized payloadLength from running past the array.
    const size_t used = std::min<size_t>(payloadLength, kMaxCommandPayload);
    return std::equal(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(used), other.payload.begin());
}
}
