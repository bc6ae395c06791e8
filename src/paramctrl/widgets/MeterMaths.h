#pragma once
#include <juce_graphics/juce_graphics.h>

namespace paramctrl
{
// The alpha byte of a meter's "on" colours for a contrast factor (limited to 0..1).
juce::uint8 MeterFillAlpha(float factor);

// The row of a marker line at a fraction of the meter's height, at least one pixel above its bottom edge.
int MarkerRow(const juce::Rectangle<int>& meter, float markerLevel);

// A relative meter's level: the value limited to 0..1, NaN as 0.
float RelativeLevel(float value);

// The readout text of a dB value: one decimal and " dB".
juce::String DbText(float db);
}
