#include "controls/knobs/KnobMaths.h"
#include <algorithm>
#include <cmath>

namespace controls
{
IntegerRange MakeIntegerRange(uint32_t valueMode, float minimum, float maximum)
{
    return { valueMode == 1 && !(minimum == 0.0f && maximum == 0.0f), minimum, maximum };
}

float HalfRotationRange(float degrees)
{
    if (degrees < 0.0f)
        return 0.0f;
    if (degrees > 360.0f)
        return juce::MathConstants<float>::pi;
    return degrees * juce::MathConstants<float>::pi / 360.0f;
}

float FractionOfPosition(uint16_t position)
{
    return (float) juce::jmin<int>(position, 127) / 127.0f;
}

float AngleForPosition(uint16_t position, float minAngle, float maxAngle)
{
    return minAngle + (maxAngle - minAngle) * FractionOfPosition(position);
}

float ClampFraction(float value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

float FractionOfRange(float value, float minimum, float maximum)
{
    return maximum == minimum ? 0.0f : (value - minimum) / (maximum - minimum);
}

// The top an integer-mode value may reach: the maximum, or the largest index for a negative minimum.
static int IntegerTop(const IntegerRange& r)
{
    return (int) (r.minimum < 0.0f ? r.maximum - r.minimum : r.maximum);
}

static uint16_t ClampedToTop(double value, const IntegerRange& r)
{
    return (uint16_t) juce::jmin((int) value, IntegerTop(r));
}

uint16_t KnobValueFromFraction(float f, const IntegerRange& r)
{
    if (!r.on)
        return (uint16_t) (int) (f * kFullScaleValue);
    const double g = (double) f * ((double) r.maximum - r.minimum + 1.0);
    return ClampedToTop(r.minimum < 0.0f ? g + 0.5 : r.minimum + g + 0.5, r);
}

float SnapToSteps(float v, int n)
{
    if (n < 1)
        return v;
    if (n == 1)
        return 0.0f;
    int k = 1;
    while (k < n && (float) k / (float) n < v)
        ++k;
    return (float) (k - 1) / (float) (n - 1);
}

uint16_t SliderValueFromFraction(float f, int steps, const IntegerRange& r)
{
    if (r.on && r.minimum >= 0.0f && steps >= 2)
        return ClampedToTop((steps - 1) * (double) f + r.minimum, r);
    return KnobValueFromFraction(f, r);
}

float LinearDragTarget(float reference, float sensitivity, juce::Point<int> last, juce::Point<int> now)
{
    return reference + sensitivity * (float) ((now.x - last.x) + (last.y - now.y)) / 180.0f;
}

std::optional<float> CircularDragTarget(float reference, juce::Point<int> pointer, int width, int height)
{
    const int dx = pointer.x - width / 2;
    const int dy = pointer.y - height / 2;
    if (dx * dx + dy * dy < 26)
        return std::nullopt;
    const auto twoPi = juce::MathConstants<float>::twoPi;
    auto target = std::atan2((float) dx, (float) -dy);
    while (target < 0.0f)
        target += twoPi;
    if (std::abs(target - reference) > juce::MathConstants<float>::pi)
        target += target >= reference ? -twoPi : twoPi;
    return target;
}

float FractionOfTravel(int c, int lo, int hi, bool vertical)
{
    if (hi - lo < 1)
        return 0.0f;
    c = juce::jlimit(lo, hi, c);
    return vertical ? (float) (hi - c) / (float) (hi - lo) : (float) (c - lo) / (float) (hi - lo);
}
}
