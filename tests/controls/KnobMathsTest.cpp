/*
 * Checks the pure functions that turn pointer positions and fractions of travel into angles and
 * control values, without building a component. The tests feed literal inputs, many from tables,
 * and compare each result with a worked-out number. A fraction may be snapped to steps and then
 * becomes a value, either on a continuous scale up to 65534 or as an index into an integer range.
 */
#include "controls/knobs/KnobMaths.h"
#include <gtest/gtest.h>
#include <limits>

using namespace controls;

TEST(KnobMaths, RotationRangeAndPositions)
{
    const float pi = juce::MathConstants<float>::pi;
    // The range is cut to 0..360 degrees and halved into radians: 270 gives 135 degrees, 0.75 pi,
    // and 400 counts as 360.
    struct
    {
        float degrees, half;
    } ranges[] = { { -10.0f, 0.0f }, { 0.0f, 0.0f }, { 270.0f, 0.75f * pi }, { 360.0f, pi }, { 400.0f, pi } };
    for (const auto& r : ranges)
        EXPECT_FLOAT_EQ(HalfRotationRange(r.degrees), r.half) << r.degrees;

    struct
    {
        uint16_t position;
        float angle;
    } positions[] = { { 0, -1.0f }, { 127, 1.0f }, { 200, 1.0f }, { 65535, 1.0f } };
    for (const auto& p : positions)
        EXPECT_FLOAT_EQ(AngleForPosition(p.position, -1.0f, 1.0f), p.angle) << p.position;
    // Integer division makes this position 63, just below the middle, at about -0.008.
    EXPECT_NEAR(AngleForPosition(127 / 2, -1.0f, 1.0f), -1.0f + 2.0f * 63.0f / 127.0f, 1e-6f);
}

TEST(KnobMaths, KnobValuesOverRanges)
{
    const IntegerRange continuous;
    const auto zeroToTen = MakeIntegerRange(1, 0.0f, 10.0f);
    const auto signedRange = MakeIntegerRange(1, -12.0f, 12.0f);
    struct Case
    {
        const char* name;
        float fraction;
        IntegerRange range;
        uint16_t expected;
    };
    // 0 to 10 holds eleven values: half of eleven is 5.5, which comes out as 6, and the full
    // fraction is held at 10 instead of reaching 11. For -12..12 the unsigned result counts from
    // the minimum, so 24 stands for 12.
    const Case cases[] = {
        { "continuous bottom", 0.0f, continuous, 0 },
        { "continuous top", 1.0f, continuous, 65534 },
        { "continuous middle", 0.5f, continuous, 32767 },
        { "0..10 bottom", 0.0f, zeroToTen, 0 },
        { "0..10 middle", 0.5f, zeroToTen, 6 },
        { "0..10 near top", 0.95f, zeroToTen, 10 },
        { "0..10 top stays at the maximum", 1.0f, zeroToTen, 10 },
        { "-12..12 bottom is index 0", 0.0f, signedRange, 0 },
        { "-12..12 top stays at the largest index", 1.0f, signedRange, 24 },
        { "value mode other than 1 is continuous", 1.0f, MakeIntegerRange(2, 0.0f, 10.0f), 65534 },
        { "range (0, 0) is continuous", 1.0f, MakeIntegerRange(1, 0.0f, 0.0f), 65534 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(KnobValueFromFraction(c.fraction, c.range), c.expected) << c.name;
    EXPECT_FLOAT_EQ(FractionOfRange(3.0f, 2.0f, 2.0f), 0.0f) << "equal limits";
}

TEST(KnobMaths, ReportedFractionsAreClipped)
{
    EXPECT_FLOAT_EQ(ClampFraction(1.3f), 1.0f);
    EXPECT_FLOAT_EQ(ClampFraction(-0.2f), 0.0f);
    EXPECT_FLOAT_EQ(ClampFraction(0.25f), 0.25f);
    // NaN fails every ordered comparison, so a clamp built on comparisons alone could pass it on.
    EXPECT_FLOAT_EQ(ClampFraction(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(KnobMaths, StepsSnapAndSliderValues)
{
    // n steps split the travel into n equal bands, and band k, counted from 0, gives k / (n - 1):
    // 0.34 of 3 is in band 1, so 0.5. An edge belongs to the lower band, as 0.5 of 2 shows; 0
    // steps leave the value alone.
    struct
    {
        float v;
        int steps;
        float snapped;
    } snaps[] = {
        { 0.3f, 0, 0.3f },  { 0.7f, 1, 0.0f },  { 0.0f, 3, 0.0f }, { 0.33f, 3, 0.0f }, { 0.34f, 3, 0.5f },
        { 0.66f, 3, 0.5f }, { 0.67f, 3, 1.0f }, { 0.5f, 2, 0.0f }, { 0.51f, 2, 1.0f }, { 1.0f, 12, 1.0f },
    };
    for (const auto& s : snaps)
        EXPECT_FLOAT_EQ(SnapToSteps(s.v, s.steps), s.snapped) << s.v << " in " << s.steps;

    const auto zeroToTen = MakeIntegerRange(1, 0.0f, 10.0f);
    EXPECT_EQ(SliderValueFromFraction(1.0f, 11, zeroToTen), 10);
    EXPECT_EQ(SliderValueFromFraction(0.0f, 11, zeroToTen), 0);
    EXPECT_EQ(SliderValueFromFraction(1.0f, 20, zeroToTen), 10) << "more steps than values stop at the maximum";
    EXPECT_EQ(SliderValueFromFraction(1.0f, 0, zeroToTen), 10) << "without steps the top is clamped too";
    EXPECT_EQ(SliderValueFromFraction(1.0f, 12, IntegerRange()), 65534);
}

TEST(KnobMaths, DragTargets)
{
    // Linear: right and up turn clockwise, 180 pixels at sensitivity 1 is one radian.
    EXPECT_FLOAT_EQ(LinearDragTarget(0.0f, 1.0f, { 0, 0 }, { 180, 0 }), 1.0f);
    EXPECT_FLOAT_EQ(LinearDragTarget(0.0f, 1.0f, { 0, 0 }, { 0, 90 }), -0.5f);
    EXPECT_FLOAT_EQ(LinearDragTarget(0.5f, 0.1f, { 10, 10 }, { 28, 10 }), 0.51f);

    // Circular, on a 100 x 100 knob: straight up is 0, right is a quarter turn, left unwraps next to the reference.
    const float pi = juce::MathConstants<float>::pi;
    EXPECT_FLOAT_EQ(*CircularDragTarget(0.0f, { 50, 0 }, 100, 100), 0.0f);
    EXPECT_FLOAT_EQ(*CircularDragTarget(0.0f, { 100, 50 }, 100, 100), pi / 2);
    EXPECT_FLOAT_EQ(*CircularDragTarget(0.0f, { 0, 50 }, 100, 100), -pi / 2);
    // Left is -pi / 2; a full turn is added to stay nearest the reference 2 pi, which avoids a
    // jump.
    EXPECT_FLOAT_EQ(*CircularDragTarget(2 * pi, { 0, 50 }, 100, 100), 1.5f * pi);
    // Squared distances from the centre (50, 50) count: 4 + 16 = 20 is refused, 1 + 25 = 26
    // passes.
    EXPECT_FALSE(CircularDragTarget(0.0f, { 52, 46 }, 100, 100).has_value()) << "too close to the centre";
    EXPECT_TRUE(CircularDragTarget(0.0f, { 51, 45 }, 100, 100).has_value()) << "26 is far enough";
}

TEST(KnobMaths, PointerTravel)
{
    // The last argument reverses the travel, so its start, 28, gives the top value.
    EXPECT_FLOAT_EQ(FractionOfTravel(28, 28, 205, true), 1.0f);
    EXPECT_FLOAT_EQ(FractionOfTravel(205, 28, 205, true), 0.0f);
    EXPECT_FLOAT_EQ(FractionOfTravel(0, 10, 20, false), 0.0f) << "clamped below";
    EXPECT_FLOAT_EQ(FractionOfTravel(99, 10, 20, false), 1.0f) << "clamped above";
    EXPECT_FLOAT_EQ(FractionOfTravel(15, 10, 20, false), 0.5f);
    EXPECT_FLOAT_EQ(FractionOfTravel(15, 10, 10, false), 0.0f) << "no travel";
}
