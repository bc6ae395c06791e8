/*
 * Paints a two-line card whose fill and outline colours depend on the done flag. The setters store
 * their values and repaint only when one differs, so repeated calls with the same values cause no
 * redraw.
 */
#include "transfer/pkUpdateNotice.h"

namespace transfer
{
pkUpdateNotice::pkUpdateNotice() : juce::Button("updateNotice")
{
    setWantsKeyboardFocus(false);
}

void pkUpdateNotice::SetDone(bool done)
{
    if (done != m_done)
    {
        m_done = done;
        repaint();
    }
}

void pkUpdateNotice::SetLines(const juce::String& first, const juce::String& second)
{
    if (first != m_first || second != m_second)
    {
        m_first = first;
        m_second = second;
        repaint();
    }
}

void pkUpdateNotice::paintButton(juce::Graphics& g, bool, bool)
{
    const auto card = getLocalBounds().toFloat();
    g.setColour(m_done ? juce::Colour(0xff1f3a26) : juce::Colour(0xff262a44));
    g.fillRoundedRectangle(card, GetCornerRadius());
    g.setColour(m_done ? juce::Colour(0xff5ec27a) : GetGlowColour());
    g.drawRoundedRectangle(card.reduced(0.5f), GetCornerRadius(), 1.0f);
    auto area = getLocalBounds().reduced(10, 6);
    g.setColour(juce::Colour(0xffd2d2d2));
    g.setFont(juce::Font(16.4f, juce::Font::bold));
    // removeFromTop also shrinks area, leaving the lower part for the second line: a card 52 high
    // has 40 inside its margins, split 20 and 20.
    g.drawText(m_first, area.removeFromTop(area.getHeight() / 2), juce::Justification::centredLeft, true);
    g.setColour(juce::Colour(0xffaaaaaa));
    g.setFont(juce::Font(14.1f));
    g.drawText(m_second, area, juce::Justification::centredLeft, true);
}
}
