#include "transfer/pkInfoButton.h"

namespace transfer
{
pkInfoButton::pkInfoButton(const juce::Font& font) : juce::Button("info"), m_font(font)
{
    setWantsKeyboardFocus(false);
    setSize(kSize, kSize);
}

void pkInfoButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    g.setColour(juce::Colour(down ? 0xff191919 : (highlighted ? 0xff5a5a5a : 0xff444444)));
    g.fillEllipse(getLocalBounds().toFloat());
    g.setColour((down || highlighted) ? juce::Colours::white : juce::Colour(0xffe6e6e6));
    g.setFont(m_font);
    g.drawText("i", getLocalBounds(), juce::Justification::centred, false);
}
}
