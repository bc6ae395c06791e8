#pragma once
#include <juce_core/juce_core.h>

#include <cstdint>

namespace effects
{
// One device value a panel keeps current by polling: the request that went out for it, and the last two
// values its replies brought. Message thread only.
struct MirroredValue
{
    static constexpr std::uint32_t kDefaultTimeoutMs = 3000;

    bool pending = false;
    std::uint32_t requestTime = 0;
    std::uint32_t replyCount = 0;
    std::int32_t previousValue = 0;
    std::uint32_t timeoutMs = kDefaultTimeoutMs;
    std::int32_t value = 0;
    juce::String text;
    juce::String secondText;

    // A request for the value went out at nowMs.
    void MarkRequested(std::uint32_t nowMs);

    // A reply arrived: the value moves to previousValue, and the request is answered.
    void TakeReply(std::int32_t newValue);
    void TakeReply(std::int32_t newValue, const juce::String& newText);

    // The first reply since the record was made.
    bool IsFirst() const { return replyCount == 1; }
    // A later reply that brought a different value.
    bool IsChanged() const { return replyCount > 1 && value != previousValue; }

    // Whether a request is still awaited at nowMs: a request older than the time-out no longer counts and
    // is cleared here.
    bool IsPending(std::uint32_t nowMs);
};
}
