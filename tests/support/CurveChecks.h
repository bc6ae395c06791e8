#pragma once
#include <juce_core/juce_core.h>
#include <algorithm>
#include <vector>

namespace testsupport
{
// How far a curve's points may lie apart and the curve still draw a flat line.
constexpr float kFlatCurveSpread = 0.05f;

inline bool IsFlat(const std::vector<float>& curve)
{
    if (curve.empty())
        return true;
    const auto [low, high] = std::minmax_element(curve.begin(), curve.end());
    return *high - *low <= kFlatCurveSpread;
}

// The fewest gain bands that make up a response on their own (a graphic or a parametric EQ); a filter's or a
// reverb's one or two gains shape its curve among other values.
constexpr int kBandsOfAnEq = 3;

// Why a frequency response does not follow the gain bands that make it (each band's gain as shown, "0.0 dB"): every
// gain reads 0 dB and the curve is not flat. Empty when it follows them, or when the gains are no bank of bands.
inline juce::String CurveAgainstGains(const std::vector<float>& curve, const juce::StringArray& gains)
{
    if (gains.size() < kBandsOfAnEq || curve.empty())
        return {};
    const bool allFlat = std::all_of(gains.begin(), gains.end(), [](const juce::String& gain) {
        return std::abs(gain.retainCharacters("0123456789.-+").getFloatValue()) < 0.05f;
    });
    return allFlat && !IsFlat(curve) ? "a curve drawn while every gain reads 0 dB" : juce::String();
}

// The shape of a curve, the same for the same points: two unrelated blocks drawing one shape draw a stand-in.
inline juce::String CurveShape(const std::vector<float>& curve)
{
    juce::String points;
    for (const float value : curve)
        points << juce::String(juce::roundToInt(value * 100.0f)) << ",";
    return juce::String(curve.size()) + ":" + juce::String::toHexString(points.hashCode64());
}
}
