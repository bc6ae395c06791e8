#pragma once
#include "controls/dropdown/LUMPaintedDropDown.h"

namespace footctrltest
{
// The texts a row's list offers, in order.
inline juce::StringArray ItemTexts(const LUMPaintedDropDown& dropDown)
{
    juce::StringArray texts;
    for (const auto* item : dropDown.GetItems())
        texts.add(item->text);
    return texts;
}

// What the row shows as chosen.
inline juce::String ChoiceOf(LUMPaintedDropDown& dropDown)
{
    juce::String text;
    dropDown.GetChoiceText(text);
    return text;
}
}
