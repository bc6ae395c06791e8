#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace app
{
// The one conversion of numbers from outside the program (files, device replies, services, settings) into its
// own types. A number is checked against the range it is meant for before it is converted, so no conversion is
// undefined and no infinity or giant reaches a device, a count or a time. A fraction is cut towards zero, as a
// cast would.

// The whole part of value when it lies in [lo, hi]; nothing when the value is not finite or lies outside.
std::optional<juce::int64> WholeInRange(double value, juce::int64 lo, juce::int64 hi);

// The same for a parsed value (JSON, XML attribute): integers as they are, other values by their number (a
// string by its digits, void as 0).
std::optional<juce::int64> WholeInRange(const juce::var& value, juce::int64 lo, juce::int64 hi);

// The value as an int clamped into [lo, hi] (a count or size shown to the player); NaN gives fallback.
int ClampedInt(const juce::var& value, int lo, int hi, int fallback);

// The value as a finite float, or nothing when it is not finite or beyond the range of a float.
std::optional<float> FiniteFloat(double value);
}
