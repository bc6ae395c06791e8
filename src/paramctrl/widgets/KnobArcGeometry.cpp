/*
 * Works out the angles, radius and alpha byte for drawing a knob's track and value arcs.
 */
#include "paramctrl/widgets/KnobArcGeometry.h"

#include <cmath>

namespace paramctrl
{
float ArcEndForSweep(float degrees)
{
    const float sweep = juce::jlimit(0.0f, 360.0f, degrees);
    // A sweep of 264 gives 132 + 6 = 138 degrees, the same angle as kDefaultArcEnd.
    return (sweep * 0.5f + 3.0f + 3.0f) * kArcDegree;
}

float ValueArcEnd(float pointerAngle, float arcStart, float arcEnd)
{
    if (pointerAngle < arcStart)
        return arcStart;
    if (pointerAngle > arcEnd)
        return arcEnd;
    return pointerAngle;
}

juce::uint8 ArcAlphaByte(float opacity)
{
    // The negated test also sends NaN to 0, which a plain "<= 0" would let through.
    if (!(opacity > 0.0f))
        return 0;
    if (opacity >= 1.0f)
        return 255;
    return (juce::uint8) std::nearbyint(opacity * 255.0f);
}

float ArcRadius(const juce::Rectangle<float>& arcBounds, float arcWidth)
{
    return arcBounds.getWidth() * 0.5f - arcWidth * 0.5f;
}

float ArcOriginForDirection(int direction, float arcStart, float arcEnd)
{
    if (direction == 2)
        return 0.0f;
    return direction == 1 ? arcEnd : arcStart;
}
}
