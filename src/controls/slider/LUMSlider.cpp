#include "controls/slider/LUMSlider.h"

// GCC 12 takes the iterator that JUCE's listener list links in for the length of a call, and unlinks again, for a
// pointer left dangling once it is inlined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
double LUMSlider::getValueFromText(const juce::String& text)
{
    const auto current = getValue();
    m_enteredNumber = (float) text.getDoubleValue();
    m_barListeners.call([this](BarListener& l) { l.sliderTextEntered(this); });
    return current;
}
#pragma GCC diagnostic pop

juce::String LUMSlider::getTextFromValue(double)
{
    return m_valueText;
}

void LUMSlider::SetValueText(const juce::String& text)
{
    m_valueText = text;
    updateText();
}
