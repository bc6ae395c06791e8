/*
 * Draws the button's text as a link and measures it in the same font, so an owner can size the
 * link to fit.
 */
#include "transfer/pkTextLink.h"
#include <cmath>

namespace transfer
{
pkTextLink::pkTextLink(const juce::String& linkText, juce::Font font, juce::Colour colour, juce::Colour overColour)
    : juce::Button(linkText), m_font(std::move(font)), m_colour(colour), m_overColour(overColour)
{
    setButtonText(linkText);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    setWantsKeyboardFocus(false);
}

int pkTextLink::GetTextWidth() const
{
    // Rounded up, since a width cut from 61.2 to 61 could shorten the drawn text with an ellipsis.
    return static_cast<int>(std::ceil(m_font.getStringWidthFloat(getButtonText())));
}

void pkTextLink::paintButton(juce::Graphics& g, bool over, bool)
{
    g.setFont(m_font);
    g.setColour((over && isEnabled()) ? m_overColour : m_colour.withMultipliedAlpha(isEnabled() ? 1.0f : 0.35f));
    g.drawText(getButtonText(), getLocalBounds(), juce::Justification::centredLeft, true);
}
}
