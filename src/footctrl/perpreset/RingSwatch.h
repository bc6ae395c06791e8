#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace footctrl
{
// One choice of the current per-preset switch's LED-ring colour: a colour swatch (1 to 11) or the "Default"
// (0) and "Off" (12) buttons. On when the switch has that colour.
class RingSwatch : public juce::Button
{
public:
    RingSwatch(int ringColour, const juce::String& caption);
    int GetRingColour() const { return m_ringColour; }
    void paintButton(juce::Graphics& g, bool over, bool down) override;

private:
    int m_ringColour;
};
}
