#pragma once
#include <juce_graphics/juce_graphics.h>

namespace paramctrl
{
// Radians of one degree, as the knob's arc uses it.
constexpr float kArcDegree = 0.017453292f;

// The arc's default half range: 138 degrees.
constexpr float kDefaultArcEnd = 2.4085543f;

// The end angle of the track arc for a pointer sweep in degrees: six degrees past the sweep's half,
// the sweep being limited to 0..360. The start angle is its negative.
float ArcEndForSweep(float degrees);

// The end of the value arc: the pointer angle limited to the track's range.
float ValueArcEnd(float pointerAngle, float arcStart, float arcEnd);

// The value arc's alpha byte for an opacity: 0 at or below 0, 255 at or above 1, else rounded to even.
juce::uint8 ArcAlphaByte(float opacity);

// The circle radius of the arcs: half the box's width less half the stroke.
float ArcRadius(const juce::Rectangle<float>& arcBounds, float arcWidth);

// Where the value arc starts for a direction (0 forward, 1 reverse, 2 bipolar).
float ArcOriginForDirection(int direction, float arcStart, float arcEnd);
}
