#include "controls/graph/GraphGeometry.h"
#include <cmath>
#include <limits>

namespace controls
{
float GraphPointY(float value, float height, bool centreZero, bool snap)
{
    const float half = height * 0.5f;
    const float y = centreZero ? half - value * half : height - value * height;
    return snap ? juce::jlimit(0.0f, height, y) : y;
}

BarLayout LayoutBars(int count, float width, bool gap)
{
    if (count <= 0)
        return {};
    const float gapTotal = gap ? (float) (count - 1) : 0.0f;
    BarLayout layout;
    layout.width = (width - 2.0f - gapTotal) / (float) count;
    layout.step = gap ? layout.width + 1.0f : layout.width;
    return layout;
}

float PointSpacing(float width, int points)
{
    return points >= 2 ? width / (float) (points - 1) : 0.0f;
}

int CursorValue(float low, float high, float mouseX, float width)
{
    if (low == 0.0f)
        return 0;
    const float exponent = width > 0.0f ? mouseX / width : 0.0f;
    const float value = low * std::pow(high / low, exponent);
    if (!std::isfinite(value))
        return 0;
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    return (int) std::lround(juce::jlimit(-kLimit, kLimit, value));
}

juce::String CursorText(int value, const juce::String& unit)
{
    return juce::String(value) + " " + unit;
}
}
