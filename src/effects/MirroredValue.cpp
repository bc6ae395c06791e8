/*
 * Tracks one polled value: MarkRequested starts a wait, which ends with TakeReply or with
 * IsPending finding it too old.
 */
#include "effects/MirroredValue.h"

namespace effects
{
void MirroredValue::MarkRequested(std::uint32_t nowMs)
{
    pending = true;
    requestTime = nowMs;
}

void MirroredValue::TakeReply(std::int32_t newValue)
{
    previousValue = value;
    value = newValue;
    ++replyCount;
    pending = false;
}

void MirroredValue::TakeReply(std::int32_t newValue, const juce::String& newText)
{
    TakeReply(newValue);
    text = newText;
}

bool MirroredValue::IsPending(std::uint32_t nowMs)
{
    if (!pending)
        return false;
    // Unsigned subtraction stays right when the clock wraps: a request at 0xFFFFFFF0 checked at
    // 0x10 is 32 ms old.
    if (nowMs - requestTime <= timeoutMs)
        return true;
    pending = false;
    return false;
}
}
