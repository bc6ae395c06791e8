/*
 * These tests check the conversions for numbers that come from outside the program, where a plain
 * cast could be undefined or wrap. WholeInRange and FiniteFloat refuse a value that does not fit
 * by returning nullopt, while ClampedInt pulls it to the nearer limit.
 */
#include "app/OutsideNumbers.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace
{
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr juce::int64 kInt64Max = std::numeric_limits<juce::int64>::max();
constexpr juce::int64 kInt64Min = std::numeric_limits<juce::int64>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
}

// The fraction is cut toward zero before the lower limit counts: -0.9 becomes 0 and fits 0 to 10,
// while -1.0 is refused. The value 2^63 is one more than the largest int64, but that largest value
// rounds up to 2^63 as a double, so a simple comparison with it would let 2^63 through to an
// undefined cast. -2^63 is exact and must be accepted.
TEST(OutsideNumbers, WholeNumbersOutsideTheirRangeAreRefused)
{
    const struct
    {
        double value;
        juce::int64 lo, hi;
        std::optional<juce::int64> whole;
    } cases[] = {
        { 5.0, 0, 10, 5 },
        { 5.9, 0, 10, 5 },
        { -0.9, 0, 10, 0 },
        { 10.0, 0, 10, 10 },
        { 11.0, 0, 10, std::nullopt },
        { -1.0, 0, 10, std::nullopt },
        { 1e300, 0, kInt64Max, std::nullopt },
        { -1e300, kInt64Min, kInt64Max, std::nullopt },
        { 9223372036854775808.0, kInt64Min, kInt64Max, std::nullopt },
        { -9223372036854775808.0, kInt64Min, kInt64Max, kInt64Min },
        { 9.0e18, 0, kInt64Max, static_cast<juce::int64>(9.0e18) },
        { kInf, kInt64Min, kInt64Max, std::nullopt },
        { -kInf, kInt64Min, kInt64Max, std::nullopt },
        { kNaN, kInt64Min, kInt64Max, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::WholeInRange(c.value, c.lo, c.hi), c.whole) << c.value;
}

// Each value goes through both conversions. 1 << 40 has no whole result for an int but clamps to
// the largest one. Text is read as a number, so "many" gives 0, and an exponent too long for an
// int still counts as too large.
TEST(OutsideNumbers, ParsedValuesAreReadByTheirKind)
{
    const struct
    {
        juce::var value;
        std::optional<juce::int64> whole;
        int clamped;
    } cases[] = {
        { juce::var(7), 7, 7 },
        { juce::var(juce::int64(1) << 40), std::nullopt, kIntMax },
        { juce::var(-(juce::int64(1) << 40)), std::nullopt, kIntMin },
        { juce::var(5e44), std::nullopt, kIntMax },
        { juce::var(-5e44), std::nullopt, kIntMin },
        { juce::var(1e10), std::nullopt, kIntMax },
        { juce::var(2.75), 2, 2 },
        { juce::var(kNaN), std::nullopt, -1 },
        { juce::var(kInf), std::nullopt, kIntMax },
        { juce::var("42"), 42, 42 },
        { juce::var("many"), 0, 0 },
        { juce::var("1.5e9999911111111111112"), std::nullopt, kIntMax },
        { juce::var("-3e400"), std::nullopt, kIntMin },
        { juce::var(true), 1, 1 },
        { juce::var(), 0, 0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(app::WholeInRange(c.value, kIntMin, kIntMax), c.whole) << c.value.toString();
        // The fallback -1 is for a value with no nearer limit, which here is NaN alone; infinity
        // still clamps.
        EXPECT_EQ(app::ClampedInt(c.value, kIntMin, kIntMax, -1), c.clamped) << c.value.toString();
    }
    EXPECT_EQ(app::ClampedInt(juce::var(300), 0, 255, -1), 255);
    EXPECT_EQ(app::ClampedInt(juce::var(-3.5), 0, 255, -1), 0);
}

// The largest float is about 3.4028e38, so 3.4e38 fits, while 1e39 is refused although it is
// finite as a double.
TEST(OutsideNumbers, FloatsMustBeFiniteAndWithinAFloat)
{
    const struct
    {
        double value;
        std::optional<float> single;
    } cases[] = {
        { 0.0, 0.0f },          { -12.5, -12.5f },       { 3.4e38, 3.4e38f },      { -3.4e38, -3.4e38f },
        { 1e39, std::nullopt }, { 1e308, std::nullopt }, { -1e308, std::nullopt }, { kInf, std::nullopt },
        { kNaN, std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::FiniteFloat(c.value), c.single) << c.value;
}
