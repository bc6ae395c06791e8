/*
 * Pins down the knob's arc geometry: the rotation range sets the pointer limits and the wider
 * track, and the current angle sets where the value arc ends inside that track. The free helpers
 * for opacity, radius and arc origin are tested on their own.
 */
#include "paramctrl/widgets/KvRotaryKnob.h"
#include <gtest/gtest.h>

using namespace paramctrl;

namespace
{
// kArcDegree is one degree in radians, so dividing by it lets the tables state angles in degrees.
float Degrees(float radians)
{
    return radians / kArcDegree;
}
}

TEST(KnobArc, RotationRangeSetsPointerAndArc)
{
    struct Case
    {
        float sweep, pointerEnd, arcEnd;
    };
    // The sweep is held to 0 to 360 and split evenly about the centre, and the track runs 6
    // degrees past the pointer: 400 becomes 360, so 180 and 186.
    const Case cases[] = { { -20.0f, 0.0f, 6.0f }, { 400.0f, 180.0f, 186.0f }, { 300.0f, 150.0f, 156.0f } };
    for (const auto& c : cases)
    {
        KvRotaryKnob knob;
        knob.SetRotationRange(c.sweep);
        EXPECT_NEAR(Degrees(knob.maxAngle), c.pointerEnd, 1e-3) << c.sweep;
        EXPECT_NEAR(Degrees(knob.minAngle), -c.pointerEnd, 1e-3) << c.sweep;
        EXPECT_NEAR(Degrees(knob.GetArcEnd()), c.arcEnd, 1e-3) << c.sweep;
        EXPECT_NEAR(Degrees(knob.GetArcStart()), -c.arcEnd, 1e-3) << c.sweep;
    }
    KvRotaryKnob untouched;
    EXPECT_NEAR(Degrees(untouched.GetArcEnd()), 138.0f, 1e-3);
}

TEST(KnobArc, ValueArcEndsWithinTheTrack)
{
    KvRotaryKnob knob;
    knob.SetRotationRange(300.0f);
    // 4 radians is about 229 degrees, beyond the track end at 156. The angle itself is kept; just
    // the drawn arc is cut short.
    knob.SetAngle(4.0f);
    EXPECT_FLOAT_EQ(knob.GetAngle(), 4.0f);
    EXPECT_NEAR(Degrees(knob.GetValueArcEnd()), 156.0f, 1e-3);
    knob.SetAngle(-4.0f);
    EXPECT_NEAR(Degrees(knob.GetValueArcEnd()), -156.0f, 1e-3);
    knob.SetAngle(0.5f);
    EXPECT_FLOAT_EQ(knob.GetValueArcEnd(), 0.5f);
}

TEST(KnobArc, OpacityByteAndRadius)
{
    // Opacity is clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, 0.75 gives 191.25
    // and so 191.
    const std::pair<float, int> cases[] = { { 0.5f, 128 }, { 0.75f, 191 }, { 1.7f, 255 }, { -1.0f, 0 }, { 0.0f, 0 } };
    for (const auto& [opacity, alpha] : cases)
        EXPECT_EQ(ArcAlphaByte(opacity), alpha) << opacity;
    // Half the width less half the stroke: 28.925 - 1.5 = 27.425. The height of 10 plays no part.
    EXPECT_FLOAT_EQ(ArcRadius({ 0.0f, 0.0f, 57.85f, 10.0f }, 3.0f), 27.425f);
}

TEST(KnobArc, OriginFollowsDirection)
{
    EXPECT_FLOAT_EQ(ArcOriginForDirection(0, -1.0f, 1.0f), -1.0f);
    EXPECT_FLOAT_EQ(ArcOriginForDirection(1, -1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ArcOriginForDirection(2, -1.0f, 1.0f), 0.0f);
}
