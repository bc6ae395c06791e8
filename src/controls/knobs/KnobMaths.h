#pragma once
#include <juce_graphics/juce_graphics.h>
#include <cstdint>
#include <optional>

namespace controls
{
constexpr uint16_t kFullScaleValue = 65534;

// The binding's integer mode: on when the value mode is 1 and the range is not (0, 0).
struct IntegerRange
{
    bool on = false;
    float minimum = 0.0f;
    float maximum = 0.0f;
};
IntegerRange MakeIntegerRange(uint32_t valueMode, float minimum, float maximum);

// Half the rotation of a knob for a total sweep in degrees: 0 below 0, pi above 360.
float HalfRotationRange(float degrees);

// A device position on a 0..127 scale as a fraction (positions above 127 count as 127).
float FractionOfPosition(uint16_t position);

// The angle for a device position on a 0..127 scale (positions above 127 count as 127).
float AngleForPosition(uint16_t position, float minAngle, float maxAngle);

// A reported fraction limited to 0..1; 0 for a value that is not finite.
float ClampFraction(float value);

// The fraction of the travel an angle stands at; 0 when both limits are equal.
float FractionOfRange(float value, float minimum, float maximum);

// The value a knob reports for a fraction of its travel: 0..65534, or an integer of the range in integer mode
// (the range maximum, or the largest index b - a for a negative minimum, is the top).
uint16_t KnobValueFromFraction(float fraction, const IntegerRange& range);

// A 0..1 value snapped to n discrete steps (continuous for n = 0).
float SnapToSteps(float value, int steps);

// The value a slider reports for a (snapped) fraction of its travel; as the knob, with steps in integer mode.
uint16_t SliderValueFromFraction(float fraction, int steps, const IntegerRange& range);

// Linear drag: right or up turns clockwise; sensitivity in radians per 180 pixels.
float LinearDragTarget(float reference, float sensitivity, juce::Point<int> last, juce::Point<int> now);

// Circular drag: the angle of the pointer about the centre, unwrapped next to the reference;
// none while the pointer is within sqrt(26) pixels of the centre.
std::optional<float> CircularDragTarget(float reference, juce::Point<int> pointer, int width, int height);

// The fraction of a pointer coordinate between lo and hi (rising downwards for a vertical travel); 0 below 1 pixel.
float FractionOfTravel(int c, int lo, int hi, bool vertical);
}
