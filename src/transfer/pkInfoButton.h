#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// The round "i" button of a firmware file row: 18 x 18, no keyboard focus.
class pkInfoButton : public juce::Button
{
public:
    static constexpr int kSize = 18;

    explicit pkInfoButton(const juce::Font& font);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    juce::Font m_font;
};
}
