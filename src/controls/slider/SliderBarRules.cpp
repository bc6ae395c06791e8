/*
 * Holds the slider bar's arithmetic and text rules as functions without state, so each result
 * depends on the arguments alone.
 */
#include "controls/slider/SliderBarRules.h"
#include "controls/ParamChangeCode.h"

namespace controls
{
float ProportionOf(double value, double start, double end)
{
    return end != start ? (float) ((value - start) / (end - start)) : 0.0f;
}

juce::uint16 ProportionToWord(float proportion)
{
    return (juce::uint16) juce::roundToInt(proportion * 65534.0f);
}

juce::uint32 SliderStepCode(bool up, juce::uint32 stepMode, bool fineHeld)
{
    auto mode = stepMode;
    // Subtracting from 3 turns 1 into 2 and 2 into 1; another mode is left as it is and counts as
    // large.
    if (fineHeld && (mode == 1 || mode == 2))
        mode = 3 - mode;
    const auto small = mode == 1;
    if (up)
        return small ? StepUp : StepUpAlternate;
    return small ? StepDown : StepDownAlternate;
}

juce::Range<float> TrackSpan(float x, float width, float valueX, BarDirection direction)
{
    const auto origin = direction == BarDirection::reverse   ? x + width
                        : direction == BarDirection::bipolar ? x + width * 0.5f
                                                             : x;
    // The ends are put in order, so a bipolar bar from 0 to 100 with its value at 30 fills 30 to
    // 50.
    return juce::Range<float>::between(origin, valueX);
}

bool MarkerDisables(const juce::String& text, juce::juce_wchar marker)
{
    return text.indexOfChar(marker) == 0;
}

juce::String NumberPartOf(const juce::String& text)
{
    const auto number = text.retainCharacters("0123456789.-");
    return number.isEmpty() ? text : number;
}
}
