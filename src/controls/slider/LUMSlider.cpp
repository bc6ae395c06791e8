#include "controls/slider/LUMSlider.h"

double LUMSlider::getValueFromText(const juce::String& text)
{
    const auto current = getValue();
    m_enteredNumber = (float) text.getDoubleValue();
    m_barListeners.call([this](BarListener& l) { l.sliderTextEntered(this); });
    return current;
}

juce::String LUMSlider::getTextFromValue(double)
{
    return m_valueText;
}

void LUMSlider::SetValueText(const juce::String& text)
{
    m_valueText = text;
    updateText();
}
