/*
 * Paints a button that is square on the side facing the number field.
 */
#include "transfer/LUMSpinButton.h"

namespace transfer
{
LUMSpinButton::LUMSpinButton(const juce::String& name, const juce::String& symbol, bool isLeft, const juce::Font& font)
    : juce::Button(name), m_symbol(symbol), m_isLeft(isLeft), m_font(font)
{
    setButtonText(name);
}

void LUMSpinButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const auto area = getLocalBounds().toFloat();
    juce::Path face;
    // The flags go top left, top right, bottom left, bottom right, so a left button curves both
    // left corners and a right one both right corners.
    face.addRoundedRectangle(area.getX(), area.getY(), area.getWidth(), area.getHeight(), 3.0f, 3.0f, m_isLeft,
                             !m_isLeft, m_isLeft, !m_isLeft);
    // Pressed wins over highlighted.
    g.setColour(juce::Colour(down ? 0xff191919 : (highlighted ? 0xff555555 : 0xff444444)));
    g.fillPath(face);
    g.setColour(juce::Colour(down ? 0xff09ad71 : 0xffe6e6e6));
    g.setFont(m_font);
    g.drawText(m_symbol, getLocalBounds(), juce::Justification::centred, false);
}
}
