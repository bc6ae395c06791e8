#pragma once
#include <juce_core/juce_core.h>
#include <array>
#include <vector>

namespace blockeditor
{
// Ten-tap delay times learned from taps: each tap ends an interval that becomes the next tap time.
class TapLearner
{
public:
    static constexpr int kMaxTaps = 11;
    static constexpr juce::uint16 kFirstTimeParam = 17; // the interval that ends at tap 1
    static constexpr juce::uint16 kLastTimeParam = 26;

    struct Set
    {
        juce::uint16 paramId = 0;
        float seconds = 0.0f;
    };

    // A tap at nowMs (milliseconds): the tap times to send, in order. A tap more than 10 s after the first of
    // its sequence, or after eleven taps, starts a new sequence.
    std::vector<Set> Tap(juce::uint32 nowMs);
    // Forgets the taps; every tap time is cleared.
    std::vector<Set> Reset();
    int GetTapCount() const { return m_tapCount; }

private:
    std::array<juce::uint32, kMaxTaps> m_tapTimes {};
    int m_tapCount = 0;
};
}
