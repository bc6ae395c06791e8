#pragma once
#include <juce_core/juce_core.h>
#include <cstdint>

namespace controls
{
// How a readout checks and limits a typed number.
struct NumericEntry
{
    bool rangeCheck = false;
    bool allowDecimal = true;
    bool allowSign = false;
    bool clamp = false;
    float minimum = 0.0f;
    float maximum = 0.0f;
};

// The text shown for a value text and a unit: "SAMPLES" (unit id 14) is removed, any other unit appended once.
juce::String TextWithUnit(const juce::String& text, const juce::String& unit, uint32_t unitId);

// The text without trailing blanks; with a unit, only its number characters when it has any ("12.5 dB" -> "12.5").
juce::String ValuePartOf(const juce::String& text, bool unitPresent);

// The leading decimal number of the text; 0 when there is none.
float LeadingNumber(const juce::String& text);

// A number in general notation with at most six significant digits (3, 2.5, 1e+06).
juce::String FormatGeneral(double value);

// The text a typed entry commits, checked and limited by the settings; false when it is refused.
bool CommittedText(const juce::String& typed, const NumericEntry& entry, juce::String& committed);

// The editor text after one wheel step up or down; false when the text is not a number.
bool WheelSteppedText(const juce::String& text, const NumericEntry& entry, bool up, juce::String& stepped);
}
