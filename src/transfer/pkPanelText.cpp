#include "transfer/pkPanelText.h"

namespace transfer
{
pkPanelText::pkPanelText(const juce::String& text, const juce::Font& font, juce::Colour colour, int lineHeight)
    : m_font(font), m_colour(colour), m_lineHeight(lineHeight)
{
    m_lines.addLines(text);
    setInterceptsMouseClicks(false, false);
}

void pkPanelText::paint(juce::Graphics& g)
{
    g.setFont(m_font);
    g.setColour(m_colour);
    for (int i = 0; i < m_lines.size(); ++i)
        g.drawText(m_lines[i], 0, i * m_lineHeight, getWidth(), m_lineHeight, juce::Justification::centredLeft, false);
}
}
