#include "app/OutsideNumbers.h"
#include <cmath>
#include <cstdlib>
#include <limits>

namespace app
{
namespace
{
// 2^63: the first double beyond the 64-bit integers. Compared as doubles, since INT64_MAX as a double is 2^63.
constexpr double kTwoPow63 = 9223372036854775808.0;

// The number a value holds. A text is read by the C library, which takes a huge exponent to infinity: JUCE's own
// reading of text overflows its integer exponent.
double DoubleOf(const juce::var& value)
{
    if (!value.isString())
        return static_cast<double>(value);
    const auto text = value.toString().toStdString();
    return std::strtod(text.c_str(), nullptr);
}
}

std::optional<juce::int64> WholeInRange(double value, juce::int64 lo, juce::int64 hi)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    if (whole < -kTwoPow63 || whole >= kTwoPow63)
        return std::nullopt;
    const auto n = static_cast<juce::int64>(whole);
    if (n < lo || n > hi)
        return std::nullopt;
    return n;
}

std::optional<juce::int64> WholeInRange(const juce::var& value, juce::int64 lo, juce::int64 hi)
{
    if (value.isInt() || value.isInt64() || value.isBool())
    {
        const auto n = static_cast<juce::int64>(value);
        return n < lo || n > hi ? std::nullopt : std::optional<juce::int64>(n);
    }
    return WholeInRange(DoubleOf(value), lo, hi);
}

int ClampedInt(const juce::var& value, int lo, int hi, int fallback)
{
    if (value.isInt() || value.isInt64() || value.isBool())
        return static_cast<int>(juce::jlimit<juce::int64>(lo, hi, static_cast<juce::int64>(value)));
    const auto d = DoubleOf(value);
    if (std::isnan(d))
        return fallback;
    return static_cast<int>(juce::jlimit(static_cast<double>(lo), static_cast<double>(hi), std::trunc(d)));
}

std::optional<float> FiniteFloat(double value)
{
    if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}
}
