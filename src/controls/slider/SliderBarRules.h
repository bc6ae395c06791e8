#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// A value as a proportion of its range (0 for an empty range).
float ProportionOf(double value, double start, double end);

// The proportion on the 0..65534 scale, rounded and truncated to 16 bits.
juce::uint16 ProportionToWord(float proportion);

// The step code for an arrow key: 5/7 in small steps, 6/8 in large; the fine keys swap steps 1 and 2.
juce::uint32 SliderStepCode(bool up, juce::uint32 stepMode, bool fineHeld);

// Whether a device value text disables the bar: the marker is its first character.
bool MarkerDisables(const juce::String& text, juce::juce_wchar marker);

// Where a slider bar's filled track grows from (its direction mode).
enum class BarDirection
{
    forward = 0, // from the left end
    reverse = 1, // from the right end
    bipolar = 2 // from the middle
};

// The filled part of a bar from x to x + width whose value stands at valueX: from the direction's end to the value.
juce::Range<float> TrackSpan(float x, float width, float valueX, BarDirection direction);

// The number part of a value text for editing ("-3.0 dB" -> "-3.0"); a text without digits stays.
juce::String NumberPartOf(const juce::String& text);
}
