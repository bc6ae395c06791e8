/*
 * Holds the text rules of the value box, free of any component: joining a value with its unit,
 * cutting it back to the number, and checking, limiting and stepping typed numbers.
 */
#include "controls/readout/ReadoutText.h"
#include "app/StringHelpers.h"
#include <cstdio>

namespace controls
{
namespace
{
constexpr uint32_t kSamplesUnitId = 14;

double Limited(double value, const NumericEntry& entry)
{
    if (value < entry.minimum)
        return entry.minimum;
    if (value > entry.maximum)
        return entry.maximum;
    return value;
}
}

juce::String TextWithUnit(const juce::String& text, const juce::String& unit, uint32_t unitId)
{
    if (text.isEmpty() || unit.isEmpty())
        return text;
    if (unitId == kSamplesUnitId)
        return text.replace(unit, {}).trim();
    // Keeps the unit from being added twice, as when "3 dB" is given back.
    if (text.endsWith(unit))
        return text;
    return text + " " + unit;
}

juce::String ValuePartOf(const juce::String& text, bool unitPresent)
{
    const auto trimmed = text.trimEnd();
    if (!unitPresent)
        return trimmed;
    const auto digits = trimmed.retainCharacters("0123456789.-");
    // A text with no number characters, such as "Off", is kept whole.
    return digits.isNotEmpty() ? digits : trimmed;
}

float LeadingNumber(const juce::String& text)
{
    return (float) text.getDoubleValue();
}

juce::String FormatGeneral(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return juce::String(buffer);
}

bool CommittedText(const juce::String& typed, const NumericEntry& entry, juce::String& committed)
{
    // Filled on refusal too, so the caller must go by the result.
    committed = typed;
    if (!entry.rangeCheck)
        return true;
    if (!app::IsNumberText(typed, entry.allowSign, entry.allowDecimal))
        return false;
    // With a maximum of 100, "250" commits as "100"; without clamp it commits as typed.
    if (entry.clamp)
        committed = FormatGeneral(Limited(typed.getDoubleValue(), entry));
    return true;
}

bool WheelSteppedText(const juce::String& text, const NumericEntry& entry, bool up, juce::String& stepped)
{
    // Without a range check steps can go below zero, so a sign has to be accepted: 0 steps down to
    // -1 and then to -2.
    const bool allowSign = entry.rangeCheck ? entry.allowSign : true;
    if (!app::IsNumberText(text, allowSign, entry.allowDecimal))
        return false;
    double value = text.getDoubleValue() + (up ? 1.0 : -1.0);
    if (entry.rangeCheck && entry.clamp)
        value = Limited(value, entry);
    stepped = FormatGeneral(value);
    return true;
}
}
