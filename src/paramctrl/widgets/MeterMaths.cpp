/*
 * Small pure functions that turn meter levels into alpha, rows and text.
 */
#include "paramctrl/widgets/MeterMaths.h"

#include <cmath>

namespace paramctrl
{
juce::uint8 MeterFillAlpha(float factor)
{
    // NaN is replaced first because jlimit would let it through.
    const float a = juce::jlimit(0.0f, 1.0f, std::isnan(factor) ? 0.0f : factor);
    if (a >= 1.0f)
        return 255;
    return (juce::uint8) juce::roundToInt(255.0f * a);
}

int MarkerRow(const juce::Rectangle<int>& meter, float markerLevel)
{
    // Height 100 at y 10: level 0.25 gives row 85, level 0 row 109.
    const int t = juce::jmax(1, juce::roundToInt(markerLevel * (float) meter.getHeight()));
    return meter.getY() + meter.getHeight() - t;
}

float RelativeLevel(float value)
{
    return std::isnan(value) ? 0.0f : juce::jlimit(0.0f, 1.0f, value);
}

juce::String DbText(float db)
{
    return juce::String::formatted("%.1f dB", (double) db);
}
}
