/*
 * Turns tap times into the ten delay parameters, filling those without an interval with zero so
 * that each result replaces the whole set.
 */
#include "blockeditor/paramactions/TapLearner.h"

namespace blockeditor
{
std::vector<TapLearner::Set> TapLearner::Tap(juce::uint32 nowMs)
{
    // The unsigned subtraction stays right when the millisecond clock wraps past zero.
    if (m_tapCount == kMaxTaps || (m_tapCount > 0 && static_cast<float>(nowMs - m_tapTimes[0]) * 0.001f > 10.0f))
        m_tapCount = 0;
    m_tapTimes[static_cast<size_t>(m_tapCount)] = nowMs;
    const int n = ++m_tapCount;

    std::vector<Set> sets;
    // Taps at 1000, 1500 and 1800 ms give 0.5 s for parameter 17 and 0.3 s for 18; the loop below
    // clears 19 to 26.
    for (int i = 0; i + 1 < n; ++i)
    {
        const auto interval = m_tapTimes[static_cast<size_t>(i + 1)] - m_tapTimes[static_cast<size_t>(i)];
        sets.push_back({ static_cast<juce::uint16>(kFirstTimeParam + i),
                         juce::jlimit(0.0f, 10.0f, static_cast<float>(interval) * 0.001f) });
    }
    for (int p = kFirstTimeParam + n - 1; p <= kLastTimeParam; ++p)
        sets.push_back({ static_cast<juce::uint16>(p), 0.0f });
    return sets;
}

std::vector<TapLearner::Set> TapLearner::Reset()
{
    m_tapCount = 0;
    std::vector<Set> sets;
    for (int p = kFirstTimeParam; p <= kLastTimeParam; ++p)
        sets.push_back({ static_cast<juce::uint16>(p), 0.0f });
    return sets;
}
}
