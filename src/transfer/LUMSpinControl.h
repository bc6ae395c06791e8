#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A number field of the backup panel: digits only, shown padded with zeros, with a range it checks against.
class LUMSpinControl : public juce::TextEditor
{
public:
    LUMSpinControl(int minimum, int maximum, int initial, int padDigits);

    void SetRange(int minimum, int maximum);
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    // The typed number; -1 for an empty field.
    int GetNumber() const;
    void SetNumber(int number);
    bool IsInRange() const;
    // Shows the current number padded again (after a range change).
    void Repad();

private:
    int m_minimum, m_maximum, m_padDigits;
};

// The count of decimal digits of a non-negative number.
int DigitCount(int number);
}
