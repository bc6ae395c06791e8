#include "transfer/LUMSpinControl.h"
#include "appui/ClipboardText.h"

namespace transfer
{
int DigitCount(int number)
{
    return juce::String(juce::jmax(0, number)).length();
}

LUMSpinControl::LUMSpinControl(int minimum, int maximum, int initial, int padDigits)
    : m_minimum(minimum), m_maximum(maximum), m_padDigits(padDigits)
{
    appui::GuardTextInput(*this, juce::jmax(padDigits, DigitCount(maximum)), "1234567890");
    setJustification(juce::Justification::centred);
    SetNumber(initial);
}

void LUMSpinControl::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    appui::GuardTextInput(*this, juce::jmax(m_padDigits, DigitCount(maximum)), "1234567890");
}

int LUMSpinControl::GetNumber() const
{
    const auto text = getText().trim();
    return text.isEmpty() ? -1 : text.getIntValue();
}

void LUMSpinControl::SetNumber(int number)
{
    setText(juce::String(number).paddedLeft('0', m_padDigits), false);
}

bool LUMSpinControl::IsInRange() const
{
    const int number = GetNumber();
    return number >= m_minimum && number <= m_maximum;
}

void LUMSpinControl::Repad()
{
    if (getText().isNotEmpty())
        SetNumber(GetNumber());
}
}
