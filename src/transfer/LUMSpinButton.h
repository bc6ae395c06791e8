#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// One end of a number field: a flat face rounded on its outer side, with its symbol in the middle.
class LUMSpinButton : public juce::Button
{
public:
    LUMSpinButton(const juce::String& name, const juce::String& symbol, bool isLeft, const juce::Font& font);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::String m_symbol;
    bool m_isLeft;
    juce::Font m_font;
};
}
